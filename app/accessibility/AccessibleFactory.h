// Gives chosen objects an accessible interface of ours in place of the one Qt
// would make for them, so that assistive technology (a screen reader, over
// AT-SPI) reads what the game means rather than what the widgets happen to be.
//
// Qt makes an object's interface on first demand and keeps it until the
// object goes. Widgets raise accessibility events while they are being built,
// so Qt may have made one already; that one is dropped here, and the next
// demand makes ours.
#pragma once

#include <QAccessibleInterface>
#include <functional>

class QObject;

namespace app {

// Makes the interface for object; Qt's cache owns what it returns.
using AccessibleMaker = std::function<QAccessibleInterface*(QObject* object)>;

// From now on object is offered through the interfaces maker makes. The maker
// is kept until the object is destroyed.
void provideAccessible(QObject& object, AccessibleMaker maker);

} // namespace app
