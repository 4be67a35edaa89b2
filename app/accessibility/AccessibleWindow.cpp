/*
 * Gives the main window an accessible interface that leaves chosen widgets out of its children,
 * and gives each of those widgets an interface that reads as nothing. offerWindow registers both
 * makers through provideAccessible. The window's interface rebuilds its child list from Qt's own
 * list on every query, so childCount, child and indexOfChild always agree by index. Withheld
 * widgets are held by QPointer: once one is destroyed its pointer becomes null, matches nothing,
 * and stops hiding anything.
 */
#include "app/accessibility/AccessibleWindow.h"

#include "app/accessibility/AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace app {

namespace {

class WindowInterface : public QAccessibleWidget {
public:
    WindowInterface(QWidget* window, QList<QPointer<QWidget>> withheld)
        : QAccessibleWidget(window, QAccessible::Window), m_withheld(std::move(withheld)) {}

    // Each call rebuilds the whole list, so the count stays in step with Qt's current children.
    int childCount() const override { return static_cast<int>(offered().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> children = offered();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }

    // Returns -1 for an interface that is not offered, a withheld one included.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(offered().indexOf(child));
    }

private:
    // Qt's children of the window, less the withheld ones, in Qt's order.
    QList<QAccessibleInterface*> offered() const {
        QList<QAccessibleInterface*> children;
        // A null child from Qt is skipped, so the indexes stay contiguous.
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* const child = QAccessibleWidget::child(i);
            if (child != nullptr && !isWithheld(child->object())) {
                children << child;
            }
        }
        return children;
    }

    bool isWithheld(const QObject* object) const {
        return std::ranges::any_of(m_withheld,
                                   [object](const QPointer<QWidget>& w) { return w == object; });
    }

    const QList<QPointer<QWidget>> m_withheld;
};

// Role NoRole, no text, no children, and only the invisible and disabled states set.
class WithheldInterface : public QAccessibleWidget {
public:
    explicit WithheldInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        state.disabled = true;
        return state;
    }
    QString text(QAccessible::Text /*t*/) const override { return {}; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    // No action, value or text interface: nothing to press or read.
    void* interface_cast(QAccessible::InterfaceType /*type*/) override { return nullptr; }
};

} // namespace

void offerWindow(QWidget& window, const QList<QWidget*>& withheld) {
    QList<QPointer<QWidget>> kept;
    for (QWidget* const widget : withheld) {
        kept << widget;
        // Each withheld widget gets its maker as well, in case it is reached other than through
        // the window.
        provideAccessible(*widget, [](QObject* object) {
            return new WithheldInterface(static_cast<QWidget*>(object));
        });
    }
    // The maker copies kept into every window interface it makes.
    provideAccessible(window, [kept](QObject* object) {
        return new WindowInterface(static_cast<QWidget*>(object), kept);
    });
}

} // namespace app
