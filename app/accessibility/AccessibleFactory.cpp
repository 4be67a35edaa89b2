#include "app/accessibility/AccessibleFactory.h"

#include <QAccessible>
#include <QHash>
#include <QObject>

namespace app {

namespace {

QHash<const QObject*, AccessibleMaker>& makers() {
    static QHash<const QObject*, AccessibleMaker> table;
    return table;
}

// Set whenever the factory below makes an interface.
bool madeOne = false;

// Qt asks every installed factory for each class name of the object in turn,
// most derived first; the object alone decides here.
QAccessibleInterface* makeProvided(const QString& /*className*/, QObject* object) {
    const auto found = makers().constFind(object);
    if (found == makers().cend()) {
        return nullptr;
    }
    madeOne = true;
    return (*found)(object);
}

} // namespace

void provideAccessible(QObject& object, AccessibleMaker maker) {
    static const bool installed = [] {
        QAccessible::installFactory(makeProvided);
        return true;
    }();
    (void)installed;

    if (!makers().contains(&object)) {
        QObject::connect(&object, &QObject::destroyed, [key = &object] { makers().remove(key); });
    }
    makers().insert(&object, std::move(maker));

    madeOne = false;
    QAccessibleInterface* const cached = QAccessible::queryAccessibleInterface(&object);
    if (cached != nullptr && !madeOne) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    }
}

} // namespace app
