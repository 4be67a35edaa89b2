#include "app/accessibility/AccessibleControls.h"

#include "app/accessibility/AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPushButton>

namespace app {

namespace {

// A push button read as role, named by its accessible name or else its
// caption, pressed by its first
// action as a click would press it, with the actions Qt gives every widget
// after it.
class ButtonInterface : public QAccessibleWidget {
public:
    ButtonInterface(QPushButton* button, QAccessible::Role role, QString keyName,
                    std::function<bool()> checked)
        : QAccessibleWidget(button, role), m_keyName(std::move(keyName)),
          m_checked(std::move(checked)) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return button()->accessibleName().isEmpty() ? button()->text()
                                                        : button()->accessibleName();
        case QAccessible::Accelerator:
            return m_keyName;
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        if (m_checked) {
            state.checkable = true;
            state.checked = m_checked();
        }
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            button()->animateClick();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // AT-SPI reads an action's key binding as "mnemonic;full path;accelerator"
    // and Qt's bridge joins this list with ';': the key is the accelerator.
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && !m_keyName.isEmpty()) {
            return {QString(), QString(), m_keyName};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }

    const QString m_keyName;
    const std::function<bool()> m_checked; // empty: not a toggle
};

// The button, while it is one: a button being destroyed is only a widget by
// the time its widget part announces that it goes (Qt 6.8 asks for its
// interface then), and Qt's own interface serves it.
QPushButton* buttonOf(QObject* object) {
    return qobject_cast<QPushButton*>(object);
}

} // namespace

void offerSpinButton(QPushButton& spin, int spinKey) {
    const QString keyName = QKeySequence(spinKey).toString(QKeySequence::NativeText);
    provideAccessible(spin, [keyName](QObject* object) -> QAccessibleInterface* {
        QPushButton* const button = buttonOf(object);
        return button ? new ButtonInterface(button, QAccessible::Button, keyName, {}) : nullptr;
    });
}

void offerFireToggle(QPushButton& fire, std::function<bool()> burning) {
    provideAccessible(
        fire, [burning = std::move(burning)](QObject* object) -> QAccessibleInterface* {
            QPushButton* const button = buttonOf(object);
            return button ? new ButtonInterface(button, QAccessible::CheckBox, QString(), burning)
                          : nullptr;
        });
}

void offerSwitch(QPushButton& button, int key) {
    const QString keyName = QKeySequence(key).toString(QKeySequence::NativeText);
    provideAccessible(button, [keyName](QObject* object) -> QAccessibleInterface* {
        QPushButton* const button = buttonOf(object);
        return button ? new ButtonInterface(button, QAccessible::CheckBox, keyName,
                                            [button] { return button->isChecked(); })
                      : nullptr;
    });
}

void fireToggled(QPushButton& fire) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(&fire, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace app
