// Where the default of reduced motion comes from, through a probe process per
// case with a private XDG_CONFIG_HOME: GNOME's key through GSettings' keyfile
// back end, KDE's kdeglobals, neither, and the player's own choice over both;
// then the desktop's changes followed while the probe runs.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

// GSettings' keyfile back end keeps the settings of a path in a group named by it.
QByteArray gnomeKeyfile(const char* enableAnimations) {
    return enableAnimations ? QByteArray("[org/gnome/desktop/interface]\nenable-animations=") +
                                  enableAnimations + "\n"
                            : QByteArray();
}

// Writes the file whole, into a new file renamed over the old, as the
// desktops' own settings tools do: a watcher never sees it half written.
void write(const QString& file, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file).path());
    QSaveFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
    out.write(bytes);
    ASSERT_TRUE(out.commit()) << file.toStdString();
}

class DesktopMotion : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    QString configHome() const { return home.filePath(QStringLiteral("config")); }
    QString keyfile() const { return configHome() + QStringLiteral("/glib-2.0/settings/keyfile"); }
    QString kdeglobals() const { return configHome() + QStringLiteral("/kdeglobals"); }

    void start(QProcess& probe, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
        probe.setProcessEnvironment(environment);
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(DESKTOP_MOTION_PROBE), arguments);
        ASSERT_TRUE(probe.waitForStarted());
    }

    static std::string nextLine(QProcess& probe) {
        while (!probe.canReadLine() && probe.waitForReadyRead(20000)) {
        }
        return probe.readLine().trimmed().toStdString();
    }

    QTemporaryDir home;
};

struct Case {
    const char* name;
    const char* gnomeAnimations; // enable-animations as set, null: not set
    const char* kde;             // kdeglobals, null: none
    const char* player;          // the player's choice in the game's settings, null: none
    const char* said;            // played, the desktop's wish, its source, the player's choice
};

const Case kCases[] = {
    {"GNOME's reduced animation", "false", nullptr, nullptr, "reduced reduced gnome unset"},
    {"GNOME set counts before KDE", "true", "[KDE]\nAnimationDurationFactor=0\n", nullptr,
     "full full gnome unset"},
    {"KDE's instant animations", nullptr, "[KDE]\nAnimationDurationFactor=0\n", nullptr,
     "reduced reduced kde unset"},
    {"KDE's slower animations", nullptr, "[KDE]\nAnimationDurationFactor=2\n", nullptr,
     "full full kde unset"},
    {"kdeglobals without the factor", nullptr, "[KDE]\nSingleClick=false\n", nullptr,
     "full full none unset"},
    {"neither", nullptr, nullptr, nullptr, "full full none unset"},
    {"player's full motion over GNOME", "false", nullptr, "false", "full reduced gnome full"},
    {"player's full motion over KDE", nullptr, "[KDE]\nAnimationDurationFactor=0\n", "false",
     "full reduced kde full"},
    {"player's reduced motion over neither", nullptr, nullptr, "true", "reduced full none reduced"},
};

TEST_F(DesktopMotion, DefaultComesFromGnomeElseKdeElseOffAndThePlayerOverridesBoth) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QDir(configHome()).removeRecursively();
        QDir().mkpath(configHome());
        if (c.gnomeAnimations) {
            write(keyfile(), gnomeKeyfile(c.gnomeAnimations));
        }
        if (c.kde) {
            write(kdeglobals(), c.kde);
        }
        if (c.player) {
            write(configHome() + QStringLiteral("/orvistane/quorvels.conf"),
                  QByteArray("[General]\nversion=1\n\n[sound]\non=true\n\n[motion]\nreduced=") +
                      c.player + "\n");
        }
        QProcess probe;
        start(probe, {});
        ASSERT_TRUE(probe.waitForFinished(20000));
        EXPECT_EQ(probe.exitCode(), 0);
        EXPECT_EQ(probe.readAllStandardOutput().trimmed().toStdString(), std::string(c.said));
    }
}

TEST_F(DesktopMotion, DesktopChangesAreFollowedWhileTheGameRuns) {
    QDir().mkpath(configHome());
    QProcess probe;
    start(probe, {QStringLiteral("watch")});
    EXPECT_EQ(nextLine(probe), "full full none unset");

    write(keyfile(), gnomeKeyfile("false"));
    EXPECT_EQ(nextLine(probe), "reduced reduced gnome unset");

    write(kdeglobals(), "[KDE]\nAnimationDurationFactor=0\n");
    write(keyfile(), gnomeKeyfile(nullptr));
    EXPECT_EQ(nextLine(probe), "reduced reduced kde unset");

    write(kdeglobals(), "[KDE]\nAnimationDurationFactor=1\n");
    EXPECT_EQ(nextLine(probe), "full full kde unset");

    probe.closeWriteChannel();
    EXPECT_TRUE(probe.waitForFinished(20000));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
