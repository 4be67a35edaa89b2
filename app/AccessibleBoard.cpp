/*
 * Makes the 3D view and its message line readable by assistive technology through two Qt
 * accessible interfaces. BoardInterface presents the view as a canvas whose single child is the
 * message line object. MessageLineInterface presents that object as a notification whose parent is
 * the view. Both read the same BoardWords through a shared pointer, so rewriting its fields
 * changes what is read next without building new interfaces. offerBoard registers a factory for
 * each object, and the QPointer members become null once their object is destroyed.
 */
#include "app/AccessibleBoard.h"

#include "app/AccessibleFactory.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

namespace app {

namespace {

class BoardInterface : public QAccessibleWidget {
public:
    BoardInterface(QWidget* view, QObject* messageLine, std::shared_ptr<const BoardWords> words)
        : QAccessibleWidget(view, QAccessible::Canvas), m_messageLine(messageLine),
          m_words(std::move(words)) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return QString::fromLatin1(kBoardName);
        case QAccessible::Description:
            return m_words->description;
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The child disappears from the tree as soon as the line object is destroyed, because the
    // QPointer then reads as null.
    int childCount() const override { return m_messageLine ? 1 : 0; }

    QAccessibleInterface* child(int index) const override {
        return index == 0 && m_messageLine ? QAccessible::queryAccessibleInterface(m_messageLine)
                                           : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // Matches on the underlying object rather than the interface pointer, so any interface Qt
        // made for the line counts as index 0.
        return child != nullptr && m_messageLine && child->object() == m_messageLine ? 0 : -1;
    }

private:
    const QPointer<QObject> m_messageLine;
    const std::shared_ptr<const BoardWords> m_words;
};

class MessageLineInterface : public QAccessibleObject {
public:
    MessageLineInterface(QObject* messageLine, QWidget* view,
                         std::shared_ptr<const BoardWords> words)
        : QAccessibleObject(messageLine), m_view(view), m_words(std::move(words)) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        // An empty message hides the line, so a reader never lands on a blank notification.
        state.invisible = m_words->message.isEmpty();
        return state;
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? m_words->message : QString();
    }

    // The line is drawn in the view; it has no place of its own to give.
    QRect rect() const override {
        // Gives the view's whole area in global screen coordinates, or a null rectangle once the
        // view is gone.
        return m_view ? QRect(m_view->mapToGlobal(QPoint(0, 0)), m_view->size()) : QRect();
    }

    QAccessibleInterface* parent() const override {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

private:
    const QPointer<QWidget> m_view;
    const std::shared_ptr<const BoardWords> m_words;
};

} // namespace

void offerBoard(QWidget& view, QObject& messageLine, std::shared_ptr<const BoardWords> words) {
    // Each factory captures its partner as a QPointer and a copy of the shared words, so an
    // interface made later sees the partner as null if it has been destroyed.
    provideAccessible(messageLine, [view = QPointer<QWidget>(&view), words](QObject* object) {
        return new MessageLineInterface(object, view, words);
    });
    provideAccessible(view, [line = QPointer<QObject>(&messageLine), words](QObject* object) {
        // The cast holds because this factory is registered for view, which is a QWidget.
        return new BoardInterface(static_cast<QWidget*>(object), line, words);
    });
}

} // namespace app
