// The notices of a lost and a returned sound output, as the player gets
// them: a line on standard error, and a desktop notification sent to a
// notification server on the session bus. The server here is a stand-in on a
// private session bus (dbus-run-session), on a connection and a thread of
// its own, so every call crosses the real bus.
#include "app/SoundNotice.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QThread>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

using OutputChange = engine::SoundOutput::Event;

struct NotifyCall {
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QVariantMap hints;
    int expireTimeout = 0;
};

class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QList<NotifyCall> calls() const {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& /*actions*/,
                const QVariantMap& hints, int expireTimeout) {
        QMutexLocker lock(&m_mutex);
        m_calls.append({appName, replacesId, appIcon, summary, body, hints, expireTimeout});
        return 40 + static_cast<uint>(m_calls.size());
    }
    // Answered after every Notify handled before it.
    void Sync() {}

private:
    mutable QMutex m_mutex;
    QList<NotifyCall> m_calls;
};

class SoundNotice : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
            GTEST_SKIP() << "runs on a private session bus (dbus-run-session)";
        }
        serverThread.start();
        server->moveToThread(&serverThread);
        serverBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, "notification-server"));
        ASSERT_TRUE(serverBus->registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                              server.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(serverBus->registerService(QStringLiteral("org.freedesktop.Notifications")));
        oldCerr = std::cerr.rdbuf(cerrText.rdbuf());
    }
    void TearDown() override {
        if (oldCerr != nullptr) {
            std::cerr.rdbuf(oldCerr);
        }
        if (serverBus) {
            serverBus->unregisterService(QStringLiteral("org.freedesktop.Notifications"));
            serverBus.reset();
            QDBusConnection::disconnectFromBus("notification-server");
        }
        serverThread.quit();
        serverThread.wait();
    }

    // Waits until the server has had `calls` calls in all, then for an
    // answer it sends after theirs: by then the game's side has had their
    // answers too, which are then handed to their handlers.
    void settle(qsizetype calls) {
        const QDeadlineTimer deadline(10000);
        while (server->calls().size() < calls && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ASSERT_EQ(server->calls().size(), calls);
        const QDBusMessage reply =
            QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
                serverBus->baseService(), QStringLiteral("/org/freedesktop/Notifications"),
                QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Sync")));
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QThread serverThread;
    std::unique_ptr<NotificationServer> server = std::make_unique<NotificationServer>();
    std::unique_ptr<QDBusConnection> serverBus;
    std::ostringstream cerrText;
    std::streambuf* oldCerr = nullptr;
};

TEST_F(SoundNotice, LossAndReturnReachTheDesktopOnceEachAndTheReturnReplacesTheLoss) {
    const engine::SoundOutput::EventHandler notify = app::soundNoticeHandler();
    notify(OutputChange::Lost);
    settle(1);
    notify(OutputChange::Restored);
    settle(2);

    const QList<NotifyCall> calls = server->calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].appName, "3D quorvels");
    EXPECT_EQ(calls[0].appIcon, "com.orvistane.quorvels");
    EXPECT_EQ(calls[0].summary, "Sound output lost");
    EXPECT_EQ(calls[0].body,
              "Playing on without sound; it comes back by itself when the output returns.");
    EXPECT_EQ(calls[0].replacesId, 0u);
    EXPECT_EQ(calls[0].hints.value("desktop-entry").toString(), "com.orvistane.quorvels");
    EXPECT_EQ(calls[0].expireTimeout, -1) << "the desktop's own time on screen";
    EXPECT_EQ(calls[1].summary, "Sound output is back");
    EXPECT_EQ(calls[1].replacesId, 41u) << "the bubble of the loss gives way";

    EXPECT_EQ(cerrText.str(), "quorvels: Sound output lost. Playing on without sound; it comes "
                              "back by itself when the output returns.\n"
                              "quorvels: Sound output is back. Sounds play again.\n");
}

// No output at start is told as a loss is, in its own words; the return
// replaces it the same way.
TEST_F(SoundNotice, NoOutputAtStartIsToldOnceAndItsReturnReplacesIt) {
    const engine::SoundOutput::EventHandler notify = app::soundNoticeHandler();
    notify(OutputChange::Unavailable);
    settle(1);
    notify(OutputChange::Restored);
    settle(2);

    const QList<NotifyCall> calls = server->calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].summary, "No sound output");
    EXPECT_EQ(calls[0].body,
              "Playing on without sound; it starts by itself when an output appears.");
    EXPECT_EQ(calls[0].hints.value("category").toString(), "device.removed");
    EXPECT_EQ(calls[1].hints.value("category").toString(), "device.added");
    EXPECT_EQ(calls[1].replacesId, 41u);
    EXPECT_EQ(cerrText.str(), "quorvels: No sound output. Playing on without sound; it starts by "
                              "itself when an output appears.\n"
                              "quorvels: Sound output is back. Sounds play again.\n");
}

TEST_F(SoundNotice, WithoutANotificationServerOnlyTheLineIsLeft) {
    serverBus->unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    const engine::SoundOutput::EventHandler notify = app::soundNoticeHandler();
    notify(OutputChange::Lost); // the call fails on the bus; nothing waits for it
    settle(0);
    EXPECT_TRUE(server->calls().isEmpty());
    EXPECT_EQ(cerrText.str().rfind("quorvels: Sound output lost.", 0), 0u);
}

TEST_F(SoundNotice, WithoutASessionBusOnlyTheLineIsLeft) {
    // No address and no bus in the runtime directory: nothing is started to
    // find one.
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir emptyRuntime;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", emptyRuntime.path().toLocal8Bit());
    app::soundNoticeHandler()(OutputChange::Lost);
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    qputenv("XDG_RUNTIME_DIR", runtime);
    settle(0);
    EXPECT_TRUE(server->calls().isEmpty());
    EXPECT_FALSE(cerrText.str().empty());
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

#include "SoundNoticeTest.moc"
