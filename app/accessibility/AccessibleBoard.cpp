/*
 * Gives assistive tools an accessible board: the view widget becomes a canvas with a fixed
 * translated name and a description from the shared words, and one or two text lines are its
 * children. Each line is a read-only object whose name is read from a member of the same shared
 * BoardWords whenever it is asked. Changing the words therefore changes what is reported, without
 * making new interfaces. The spoken line is offered as a child only where kQtAnnounces is false.
 */
#include "app/accessibility/AccessibleBoard.h"

#include "app/accessibility/AccessibleFactory.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace app {

namespace {

class BoardInterface : public QAccessibleWidget {
public:
    BoardInterface(QWidget* view, QList<QPointer<QObject>> lines,
                   std::shared_ptr<const BoardWords> words)
        : QAccessibleWidget(view, QAccessible::Canvas), m_lines(std::move(lines)),
          m_words(std::move(words)) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return QCoreApplication::translate("app::AccessibleBoard", kBoardName);
        case QAccessible::Description:
            return m_words->description;
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return static_cast<int>(m_lines.size()); }

    QAccessibleInterface* child(int index) const override {
        // A child out of range, or one whose line object is gone (its QPointer reads null), gives
        // nullptr.
        return index >= 0 && index < m_lines.size() && m_lines[index]
                   ? QAccessible::queryAccessibleInterface(m_lines[index].data())
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // A null child matches nothing and gives -1; children are matched by their object.
        for (int i = 0; child != nullptr && i < m_lines.size(); ++i) {
            if (m_lines[i] && child->object() == m_lines[i]) {
                return i;
            }
        }
        return -1;
    }

private:
    const QList<QPointer<QObject>> m_lines;
    const std::shared_ptr<const BoardWords> m_words;
};

// A line of words within the board, named by one of the board's words and
// invisible while that is empty.
class LineInterface : public QAccessibleObject {
public:
    LineInterface(QObject* line, QAccessible::Role role, QString BoardWords::*words, QWidget* view,
                  std::shared_ptr<const BoardWords> allWords)
        : QAccessibleObject(line), m_role(role), m_words(words), m_view(view),
          m_allWords(std::move(allWords)) {}

    QAccessible::Role role() const override { return m_role; }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        // A line whose words are empty is reported invisible, so it reads as absent until there is
        // something to say.
        state.invisible = name().isEmpty();
        return state;
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? name() : QString();
    }

    // The words are drawn in the view, or only spoken; they have no place
    // of their own to give.
    QRect rect() const override {
        return m_view ? QRect(m_view->mapToGlobal(QPoint(0, 0)), m_view->size()) : QRect();
    }

    QAccessibleInterface* parent() const override {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

private:
    // Reads the member chosen at construction from the shared words, through the pointer to
    // member.
    const QString& name() const { return (*m_allWords).*m_words; }

    const QAccessible::Role m_role;
    QString BoardWords::*const m_words;
    const QPointer<QWidget> m_view;
    const std::shared_ptr<const BoardWords> m_allWords;
};

void offerLine(QObject& line, QAccessible::Role role, QString BoardWords::*text, QWidget& view,
               const std::shared_ptr<const BoardWords>& words) {
    // The view is captured as a QPointer, so an interface made after the view is gone reports an
    // empty rect and no parent.
    provideAccessible(line, [role, text, view = QPointer<QWidget>(&view), words](QObject* object) {
        return new LineInterface(object, role, text, view, words);
    });
}

} // namespace

void offerBoard(QWidget& view, QObject& messageLine, QObject& spokenLine,
                std::shared_ptr<const BoardWords> words) {
    // The message line always comes first, at child index 0.
    QList<QPointer<QObject>> lines{&messageLine};
    offerLine(messageLine, QAccessible::StaticText, &BoardWords::message, view, words);
    if constexpr (!kQtAnnounces) {
        lines << &spokenLine;
        offerLine(spokenLine, QAccessible::Notification, &BoardWords::spoken, view, words);
    }
    provideAccessible(view, [lines, words](QObject* object) {
        return new BoardInterface(static_cast<QWidget*>(object), lines, words);
    });
}

} // namespace app
