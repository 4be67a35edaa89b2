// The settings and the record kept between runs, in a private
// XDG_CONFIG_HOME and XDG_DATA_HOME per case: written and read back, written
// whole, and every file the game cannot use left as it was, with the
// defaults (a new record) and one line said.
#include "app/PlayerSettings.h"

#include "app/PlayerRecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using app::PlayerRecordFile;
using app::PlayerSettings;
using app::WindowPlacement;

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        useConfigHome(home.filePath(QStringLiteral("config")));
        useDataHome(home.filePath(QStringLiteral("data")));
    }

    void useConfigHome(const QString& dir) {
        configHome = dir;
        qputenv("XDG_CONFIG_HOME", dir.toLocal8Bit());
        path = PlayerSettings::defaultPath();
    }
    void useDataHome(const QString& dir) {
        qputenv("XDG_DATA_HOME", dir.toLocal8Bit());
        recordPath = PlayerRecordFile::defaultPath();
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
    PlayerRecordFile openRecord() {
        return PlayerRecordFile(PlayerRecordFile::defaultPath(),
                                [this](const QString& line) { said << line; });
    }

    QTemporaryDir home;
    QString caseDir; // a directory of its own for each case of a table
    QString configHome;
    QString path;
    QString recordPath;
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

// Files the game cannot use, the settings' and the record's in one table:
// each gives the defaults (a new record), one line, a switch and a record
// that work until the game ends, and the file (or what stands in its place)
// exactly as it was. The tests may run as root, who reads and writes
// whatever the permissions say: a directory stands in for an unreadable
// file, and a home that is a file for a read-only one.
TEST_F(Settings, AFileTheGameCannotUseIsLeftAsItWasAndTheDefaultsAreUsed) {
    enum class Special { None, Unreadable, ReadOnly };
    struct Case {
        const char* name;
        QByteArray settings; // what the settings file holds
        QByteArray record;   // what the record file holds
        Special special;
        const char* said;
    };
    const QByteArray elf("\x7f"
                         "ELF\x02\x01\x01\0\0[[[",
                         12);
    const QByteArray record =
        R"({"version": 1, "spins": 3, "spinsByLines": [2, 0, 1, 0, 0, 0, 0, 0],
        "bonusTurnsWon": 2, "longestRunWithoutLine": 2, "currentRunWithoutLine": 0,
        "bestSpin": 2})";
    const Case cases[] = {
        {"damaged", elf, elf, Special::None, "it is damaged"},
        {"a damaged value", "[General]\nversion=1\n\n[sound]\non=loud\n",
         QByteArray(record).replace("\"spins\": 3", "\"spins\": \"three\""), Special::None,
         "it is damaged"},
        {"values that disagree",
         "[General]\nversion=1\n\n[window]\nstate=maximized\ngeometry=10 20 0 300\n",
         QByteArray(record).replace("\"bonusTurnsWon\": 2", "\"bonusTurnsWon\": 5"), Special::None,
         "it is damaged"},
        {"a damaged motion choice", "[General]\nversion=1\n\n[motion]\nreduced=some\n",
         QByteArray(record).replace("\"spins\": 3", "\"spins\": \"three\""), Special::None,
         "it is damaged"},
        {"out of range",
         "[General]\nversion=1\n\n[window]\nstate=sideways\ngeometry=10 20 400 300\n",
         QByteArray(record).replace("\"bestSpin\": 2", "\"bestSpin\": -2"), Special::None,
         "it is damaged"},
        {"cut short", "[General]\nversion=1\n\n[window]\nstate=normal\ngeometry=10 20\n",
         record.left(40), Special::None, "it is damaged"},
        {"unreadable", {}, {}, Special::Unreadable, "it cannot be read"},
        {"a later version", "[General]\nversion=2\n\n[sound]\non=false\nvolume=7\n",
         QByteArray(record).replace("\"version\": 1", "\"version\": 2"), Special::None,
         "it was written by a later version of the game"},
        {"a read-only directory", {}, {}, Special::ReadOnly, "could not save the"},
    };
    for (const Case& c : cases) {
        for (const bool isRecord : {false, true}) {
            const std::string name = std::string(isRecord ? "record, " : "settings, ") + c.name;
            caseDir = home.filePath(QString::fromStdString(name));
            useConfigHome(caseDir + QStringLiteral("/config"));
            useDataHome(caseDir + QStringLiteral("/data"));
            const QString file = isRecord ? recordPath : path;
            said.clear();
            switch (c.special) {
            case Special::None:
                write(file, isRecord ? c.record : c.settings);
                break;
            case Special::Unreadable:
                ASSERT_TRUE(QDir().mkpath(file));
                break;
            case Special::ReadOnly: {
                const QString notADirectory = caseDir + QStringLiteral("/a-file");
                write(notADirectory, "not a directory\n");
                isRecord ? useDataHome(notADirectory) : useConfigHome(notADirectory);
                break;
            }
            }
            const QString used = isRecord ? recordPath : path;
            const bool wasDir = QFileInfo(used).isDir();
            const QByteArray bytes = read(used);

            if (isRecord) {
                PlayerRecordFile kept = openRecord();
                EXPECT_EQ(kept.record(), game::PlayerRecord{}) << name << ": a new record";
                for (const std::uint8_t lines : {0, 2, 0}) {
                    kept.addSpin(lines);
                }
                EXPECT_EQ(kept.record().spins, 3u) << name << ": the record still counts";
            } else {
                PlayerSettings settings = open();
                EXPECT_TRUE(settings.soundOn()) << name << ": the default";
                EXPECT_FALSE(settings.window()) << name << ": opens as at a first start";
                for (const bool on : {false, true, false}) {
                    settings.setSoundOn(on);
                }
                EXPECT_FALSE(settings.soundOn()) << name << ": the switch still works";
            }

            ASSERT_EQ(said.size(), 1) << name << ": " << said.join('\n').toStdString();
            EXPECT_TRUE(said[0].contains(QString::fromUtf8(c.said))) << said[0].toStdString();
            EXPECT_TRUE(said[0].contains(used)) << said[0].toStdString();
            EXPECT_EQ(QFileInfo(used).isDir(), wasDir) << name;
            EXPECT_EQ(read(used), bytes) << name << ": the file is as it was";
        }
    }
}

// The window as it was left, kept with the sound switch and read back.
TEST_F(Settings, KeepTheWindowAsItWasLeft) {
    const WindowPlacement left{WindowPlacement::State::FullScreen, QStringLiteral("HDMI-2"),
                               QRect(-1200, 40, 800, 500)};
    {
        PlayerSettings first = open();
        EXPECT_FALSE(first.window());
        first.setWindow(left);
    }
    const PlayerSettings again = open();
    ASSERT_TRUE(again.window());
    EXPECT_EQ(*again.window(), left);
    EXPECT_TRUE(again.soundOn());
    EXPECT_TRUE(said.isEmpty()) << said.join('\n').toStdString();
}

// Each spin is in the file as soon as it is decided, in a new file renamed
// over the old one, and the next start reads it back.
TEST_F(Settings, TheRecordIsWrittenWholeAtEachSpinAndReadBack) {
    game::PlayerRecord expected;
    {
        PlayerRecordFile first = openRecord();
        EXPECT_FALSE(QFileInfo::exists(recordPath)) << "nothing written before a spin";
        first.addSpin(0);
        expected.addSpin(0);
        EXPECT_EQ(openRecord().record(), expected) << "in the file at once";

        const QString otherLink = home.filePath(QStringLiteral("record-link"));
        ASSERT_EQ(::link(QFile::encodeName(recordPath).constData(),
                         QFile::encodeName(otherLink).constData()),
                  0);
        const QByteArray before = read(recordPath);
        for (const std::uint8_t lines : {3, 0, 0, 8}) {
            first.addSpin(lines);
            expected.addSpin(lines);
        }
        EXPECT_EQ(read(otherLink), before) << "the old file was not written in place";
    }
    EXPECT_EQ(QDir(QFileInfo(recordPath).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("record.json")})
        << "no temporary file left beside it";
    PlayerRecordFile again = openRecord();
    EXPECT_EQ(again.record(), expected);
    again.reset();
    EXPECT_EQ(openRecord().record(), game::PlayerRecord{}) << "a reset is kept too";
    EXPECT_TRUE(said.isEmpty()) << said.join('\n').toStdString();
}

} // namespace
