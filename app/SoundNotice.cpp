#include "app/SoundNotice.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileInfo>
#include <QVariantMap>
#include <iostream>
#include <memory>

namespace app {

namespace {

using OutputEvent = engine::SoundOutput::Event;

constexpr auto kAppName = "3D quorvels";
constexpr auto kAppId = "com.orvistane.quorvels"; // the desktop entry and the icon

// Only a bus that is there: without an address libdbus would try to start
// one for an X display, which a game has no business doing.
bool sessionBusIsThere() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(QDir(runtime).filePath(QStringLiteral("bus"))).exists();
}

// The notice's title and detail, in the player's language.
struct ShownNotice {
    QString title;
    QString detail;
};

ShownNotice translated(OutputEvent event) {
    switch (event) {
    case OutputEvent::Unavailable:
        return {QCoreApplication::translate("app::SoundNotice", "No sound output"),
                QCoreApplication::translate(
                    "app::SoundNotice",
                    "Playing on without sound; it starts by itself when an output appears.")};
    case OutputEvent::Lost:
        return {QCoreApplication::translate("app::SoundNotice", "Sound output lost"),
                QCoreApplication::translate(
                    "app::SoundNotice",
                    "Playing on without sound; it comes back by itself when the output returns.")};
    case OutputEvent::Restored:
        return {QCoreApplication::translate("app::SoundNotice", "Sound output is back"),
                QCoreApplication::translate("app::SoundNotice", "Sounds play again.")};
    }
    return {};
}

// shownId holds the id the server gave the last notification (0 while there
// is none), so that the next one replaces it.
void sendDesktopNotification(OutputEvent event, const std::shared_ptr<uint>& shownId) {
    if (!sessionBusIsThere()) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    const ShownNotice notice = translated(event);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(kAppId));
    hints.insert(QStringLiteral("category"), event == OutputEvent::Restored
                                                 ? QStringLiteral("device.added")
                                                 : QStringLiteral("device.removed"));
    call << QString::fromLatin1(kAppName) << *shownId << QString::fromLatin1(kAppId) << notice.title
         << notice.detail << QStringList() << hints << -1;
    // Without a notification server the call fails, and that is all.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [shownId](QDBusPendingCallWatcher* finished) {
                         const QDBusPendingReply<uint> reply = *finished;
                         if (reply.isValid()) {
                             *shownId = reply.value();
                         }
                         finished->deleteLater();
                     });
}

} // namespace

engine::SoundOutput::EventHandler soundNoticeHandler() {
    return [shownId = std::make_shared<uint>(0)](OutputEvent event) {
        const ShownNotice notice = translated(event);
        std::cerr << "quorvels: " << notice.title.toStdString() << ". "
                  << notice.detail.toStdString() << '\n';
        sendDesktopNotification(event, shownId);
    };
}

} // namespace app
