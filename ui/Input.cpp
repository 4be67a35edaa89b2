/*
 * Looks up inputs in kBindings. A key is first matched against the window's command keys and the
 * desktop's standard bindings, modifiers included, and then against the game keys by key alone. A
 * button maps to the first row that names it.
 */
#include "ui/Input.h"

#include <QGuiApplication>
#include <algorithm>

namespace ui {

namespace {

const Binding* bindingOf(Button button) {
    // The projection yields an optional, so rows without a button (nullopt) can never match a
    // button.
    const auto found = std::ranges::find(kBindings, std::optional(button), &Binding::button);
    return found == kBindings.end() ? nullptr : &*found;
}

} // namespace

Action commandForKey(QKeyCombination pressed) {
    // The keypad's own modifier only tells where a key is.
    pressed = QKeyCombination(pressed.keyboardModifiers() & ~Qt::KeypadModifier, pressed.key());
    const QKeySequence asSequence(pressed);
    for (const Binding& binding : kBindings) {
        const bool isCommandKey =
            binding.commandKey.key() != Qt::Key_unknown && pressed == binding.commandKey;
        const bool isDesktopKey =
            binding.desktopKey != QKeySequence::UnknownKey && qGuiApp &&
            QKeySequence::keyBindings(binding.desktopKey).contains(asSequence);
        if (isCommandKey || isDesktopKey) {
            return binding.action;
        }
    }
    return Action::None;
}

Action actionForKey(QKeyCombination pressed) {
    if (const Action command = commandForKey(pressed); command != Action::None) {
        return command;
    }
    // Compared by key alone: Shift+M still finds ToggleSound.
    const auto found = std::ranges::find(kBindings, pressed.key(), &Binding::gameKey);
    // Without the Key_unknown test, an unknown key would match the first row with no game key,
    // ToggleFire.
    return pressed.key() == Qt::Key_unknown || found == kBindings.end() ? Action::None
                                                                        : found->action;
}

Action actionForButton(Button button) {
    const Binding* const binding = bindingOf(button);
    return binding ? binding->action : Action::None;
}

QKeyCombination shortcutForButton(Button button) {
    const Binding* const binding = bindingOf(button);
    if (!binding) {
        return Qt::Key_unknown;
    }
    // Spin gives Down; Help has no game key and gives F1; Fire has neither, so its empty command
    // key (Key_unknown) comes back.
    return binding->gameKey != Qt::Key_unknown ? QKeyCombination(binding->gameKey)
                                               : binding->commandKey;
}

} // namespace ui
