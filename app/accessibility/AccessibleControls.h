// The window's buttons as assistive technology sees them, where what Qt would
// offer falls short of what the player needs: each names the key that does
// the same ("Spin" the Down arrow, "Help" F1), and the switches ("Sound",
// "Fire", "Reduced motion"), checkable buttons whose captions say their state, are read by
// their accessible names as check boxes, checked while on. The buttons look
// and behave as before; only what is read changes.
//
// Qt 6.4 has no toggle-button role, and Orca speaks no checked state for a
// push button, so a switch is offered as a check box: "Fire check box checked".
#pragma once

#include <QKeyCombination>

class QPushButton;

namespace app {

// Offers button as a push button whose press action names key
// (Qt::Key_unknown: none).
void offerPushButton(QPushButton& button, QKeyCombination key);

// Offers a checkable button as a check box whose press action names key
// (Qt::Key_unknown: none). The button tells of its own changes.
void offerSwitch(QPushButton& button, QKeyCombination key);

} // namespace app
