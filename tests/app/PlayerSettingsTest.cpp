// The settings kept between runs, in a private XDG_CONFIG_HOME per case:
// written and read back, written whole, and every file the game cannot use
// left as it was, with the defaults and one line said.
#include "app/PlayerSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using app::PlayerSettings;

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        useConfigHome(home.filePath(QStringLiteral("config")));
    }

    void useConfigHome(const QString& dir) {
        configHome = dir;
        qputenv("XDG_CONFIG_HOME", dir.toLocal8Bit());
        path = PlayerSettings::defaultPath();
    }

    static void write(const QString& file, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    static QByteArray read(const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    PlayerSettings open() {
        return PlayerSettings(PlayerSettings::defaultPath(),
                              [this](const QString& line) { said << line; });
    }

    QTemporaryDir home;
    QString caseDir; // a directory of its own for each case of a table
    QString configHome;
    QString path;
    QStringList said;
};

TEST_F(Settings, AreWrittenAtTheFirstChangeAndReadBackAtTheNextStart) {
    EXPECT_EQ(path, configHome + QStringLiteral("/orvistane/quorvels.conf"));
    {
        PlayerSettings first = open();
        EXPECT_TRUE(first.soundOn()) << "on by default";
        EXPECT_FALSE(QFileInfo::exists(path)) << "nothing written before a change";
        first.setSoundOn(false);
    }
    EXPECT_EQ(QDir(configHome + QStringLiteral("/orvistane")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("quorvels.conf")})
        << "no temporary or lock file left beside it";
    const QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value("version").toInt(), PlayerSettings::kVersion);
    EXPECT_EQ(file.value("sound/on").toString(), "false");
    EXPECT_FALSE(open().soundOn());
    EXPECT_FALSE(file.contains("motion/reduced")) << "unset until the player sets it";
    {
        PlayerSettings second = open();
        EXPECT_EQ(second.reducedMotion(), std::nullopt);
        second.setReducedMotion(false);
    }
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("motion/reduced").toString(), "false");
    EXPECT_EQ(open().reducedMotion(), std::optional(false));
    EXPECT_FALSE(open().soundOn());
    EXPECT_TRUE(said.isEmpty()) << said.join('\n').toStdString();
}

// A change goes into a new file renamed over the old one: a reader of the
// old file (here a second link to it) never sees half of the new one.
TEST_F(Settings, AChangeReplacesTheFileWhole) {
    const QByteArray before = "[General]\nversion=1\n\n[sound]\non=true\n";
    write(path, before);
    const QString otherLink = home.filePath(QStringLiteral("other-link"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(otherLink).constData()),
              0);
    PlayerSettings settings = open();
    settings.setSoundOn(false);
    EXPECT_EQ(read(otherLink), before) << "the old file was not written in place";
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("sound/on").toString(), "false");
}

// Files the game cannot use: each gives the defaults, one line, a switch
// that works until the game ends, and the file (or what stands in its
// place) exactly as it was. The tests may run as root, who reads and
// writes whatever the permissions say: a directory stands in for an
// unreadable file, and a configuration home that is a file for a read-only
// one.
TEST_F(Settings, AFileTheGameCannotUseIsLeftAsItWasAndTheDefaultsAreUsed) {
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* said;
    };
    const Case cases[] = {
        {"damaged",
         [this] {
             write(path, QByteArray("\x7f"
                                    "ELF\x02\x01\x01\0\0[[[",
                                    12));
         },
         "it is damaged"},
        {"a damaged value", [this] { write(path, "[General]\nversion=1\n\n[sound]\non=loud\n"); },
         "it is damaged"},
        {"a damaged motion choice",
         [this] { write(path, "[General]\nversion=1\n\n[motion]\nreduced=some\n"); },
         "it is damaged"},
        {"unreadable", [this] { ASSERT_TRUE(QDir().mkpath(path)); }, "it cannot be read"},
        {"a later version",
         [this] { write(path, "[General]\nversion=2\n\n[sound]\non=false\nvolume=7\n"); },
         "it was written by a later version of the game (settings version 2)"},
        {"a read-only directory",
         [this] {
             const QString file = caseDir + QStringLiteral("/a-file");
             write(file, "not a directory\n");
             useConfigHome(file);
         },
         "could not save the settings to"},
    };
    for (const Case& c : cases) {
        caseDir = home.filePath(QString::fromUtf8(c.name));
        useConfigHome(caseDir + QStringLiteral("/config"));
        said.clear();
        c.make();
        const bool wasDir = QFileInfo(path).isDir();
        const QByteArray bytes = read(path);

        PlayerSettings settings = open();
        EXPECT_TRUE(settings.soundOn()) << c.name << ": the default";
        for (const bool on : {false, true, false}) {
            settings.setSoundOn(on);
        }
        EXPECT_FALSE(settings.soundOn()) << c.name << ": the switch still works";

        ASSERT_EQ(said.size(), 1) << c.name << ": " << said.join('\n').toStdString();
        EXPECT_TRUE(said[0].contains(QString::fromUtf8(c.said))) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains(path)) << said[0].toStdString();
        EXPECT_EQ(QFileInfo(path).isDir(), wasDir) << c.name;
        EXPECT_EQ(read(path), bytes) << c.name << ": the file is as it was";
    }
}

} // namespace
