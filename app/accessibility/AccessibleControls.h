// The window's buttons as assistive technology sees them, where what Qt would
// offer falls short of what the player needs: "Spin" names the key that does
// the same (the Down arrow), and "Toggle fire" is a toggle, checked while the
// fire burns. The buttons look and behave as before; only what is read
// changes. The sound and reduced motion switches, checkable buttons whose
// captions say their states, are read by their accessible names ("Sound",
// "Reduced motion") as check boxes that name their keys.
//
// Qt 6.4 has no toggle-button role, and Orca speaks no checked state for a
// push button, so "Toggle fire" is offered as a check box: "Toggle fire check
// box checked".
#pragma once

#include <functional>

class QPushButton;

namespace app {

// Offers spin as a push button whose press action names spinKey (a Qt::Key).
void offerSpinButton(QPushButton& spin, int spinKey);

// Offers fire as a check box, checked while burning() says so. Call
// fireToggled() each time the fire is switched, to tell assistive technology.
void offerFireToggle(QPushButton& fire, std::function<bool()> burning);
void fireToggled(QPushButton& fire);

// Offers a switch, a checkable button, as a check box whose press action
// names key (a Qt::Key). The button tells of its own changes.
void offerSwitch(QPushButton& button, int key);

} // namespace app
