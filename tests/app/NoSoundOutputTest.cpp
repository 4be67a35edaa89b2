// The real window with no sound output at start: a private PulseAudio that
// is not running yet (with_pulseaudio.sh --stopped) and no sound card. The
// game plays on without sound and says so once, on standard error, with no
// box for any cue; when the server starts, the output is opened by itself.
//
// OpenAL Soft chooses its backend once, at its first use, from those that
// start then; its PulseAudio backend does not start without a server. So
// the two ways a player's output appears later are two cases, each its own
// process:
//   PulseOnly       only the PulseAudio backend (ALSOFT_DRIVERS=pulse):
//                   the game plays on in silence; whether the server is
//                   found later is the library's matter, and is shown.
//   AlsaToTheServer the ALSA backend, whose default device is the sound
//                   server (as a desktop's ALSA is): the server starts, the
//                   output opens by itself, and a cue is heard on its sink.
#include "app/MainWindow.h"
#include "app/Preload.h"
#include "game/Game.h"
#include "scene/GameScene.h"
#include "tests/support/PulseRecording.h"
#include "ui/Hud.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kHeard = 300; // of 32767: far above the null sink's silence (0)

// What the process writes to standard error meanwhile, kept in a file.
class StandardError {
public:
    StandardError() : m_file(std::tmpfile()) {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(::fileno(m_file), STDERR_FILENO);
    }
    ~StandardError() { stop(); }

    // Puts standard error back; everything written meanwhile.
    std::string stop() {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
            std::rewind(m_file);
            char buffer[4096];
            std::size_t n = 0;
            while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0) {
                m_text.append(buffer, n);
            }
            std::fclose(m_file);
        }
        return m_text;
    }

private:
    std::FILE* m_file;
    int m_saved = -1;
    std::string m_text;
};

int countOf(const std::string& text, const std::string& what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

class NoSoundOutput : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("QUORVELS_PULSE_CONTROL") == nullptr) {
            GTEST_SKIP() << "runs under with_pulseaudio.sh --stopped";
        }
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    }

    // The game as main makes it: the output opened ahead, on a thread.
    void openGame() {
        app::WindowServices services;
        services.showError = [this](const QString& text) { boxes << text; };
        services.showWarning = [this](const QString& text) { boxes << text; };
        services.preload = std::make_shared<app::Preload>();
        window = std::make_unique<app::MainWindow>(services);
        window->resize(1280, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    const engine::SoundOutput& sound() const { return window->scene().soundOutput; }

    // No output, one notice, no box: a spin and more cues, and the game
    // steps on.
    void playsOnWithoutSound() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return sound().isLost(); }, 20000))
            << "the output is started at the first frame, and found missing";
        QTest::keyClick(window->windowHandle(), Qt::Key_Down); // a spin, with its cue
        const float angle = window->scene().title->turnAngle();
        for (int i = 0; i < 3; ++i) {
            window->hud().playSoundCue("lineWon");
            QTest::qWait(200);
        }
        EXPECT_NE(window->scene().title->turnAngle(), angle) << "the game steps on";
        EXPECT_FALSE(sound().isStarted());
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    }

    static void startServer() {
        const std::string command = std::string(std::getenv("QUORVELS_PULSE_CONTROL")) + " start";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // Records the server's sink while one cue plays; the loudest sample.
    int cueHeard() {
        testsupport::Recording recording("game_sink");
        EXPECT_TRUE(recording.isRunning()) << "parec did not start";
        EXPECT_TRUE(QTest::qWaitFor([&] { return recording.bytes() > 0; }, 20000));
        window->hud().playSoundCue("lineWon");
        QTest::qWait(1500);
        return recording.stopAndPeak();
    }

    QTemporaryDir home;
    QStringList boxes; // an error or a warning would be a message box
    std::unique_ptr<app::MainWindow> window;
};

TEST_F(NoSoundOutput, PulseOnly) {
    StandardError standardError;
    openGame();
    playsOnWithoutSound();
    startServer();
    // The recovery's first tries come 2 s apart.
    const bool found = QTest::qWaitFor([&] { return sound().isStarted(); }, 6000);
    window->hud().playSoundCue("lineWon");
    QTest::qWait(200);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    window.reset();

    const std::string said = standardError.stop();
    std::cout << "standard error:\n" << said;
    std::cout << "the server started later was " << (found ? "" : "not ")
              << "found by OpenAL Soft's PulseAudio backend\n";
    EXPECT_EQ(countOf(said, "quorvels: No sound output. "), 1);
    EXPECT_EQ(countOf(said, "quorvels: Sound output lost"), 0);
}

TEST_F(NoSoundOutput, AlsaToTheServer) {
    // ALSA's default device is the PulseAudio server, wherever the player's
    // configuration would have put it.
    QFile asoundrc(home.filePath(QStringLiteral(".asoundrc")));
    ASSERT_TRUE(asoundrc.open(QIODevice::WriteOnly));
    asoundrc.write("pcm.!default { type pulse }\nctl.!default { type pulse }\n");
    asoundrc.close();
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("ALSOFT_DRIVERS", "alsa");

    StandardError standardError;
    openGame();
    playsOnWithoutSound();
    startServer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound().isStarted(); }, 30000))
        << "the output never opened";
    const int peak = cueHeard();
    std::cout << "a cue after the server started peaked at " << peak << " on its sink\n";
    EXPECT_GT(peak, kHeard) << "a cue is heard, without a restart";
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    window.reset();

    const std::string said = standardError.stop();
    std::cout << "standard error:\n" << said;
    EXPECT_EQ(countOf(said, "quorvels: No sound output. "), 1);
    EXPECT_EQ(countOf(said, "quorvels: Sound output is back. "), 1);
}

} // namespace
