// The main window: the view, the buttons and every scene component, wired to
// the game.
//
// The window owns everything the game is made of and only connects it: keys
// and button clicks are looked up in the input table (ui/Input.h) and the
// action carried out (perform), mouse moves over the view go through the
// orbit drag (ui/OrbitDrag.h) to the camera; the frame driver runs the game
// steps due by the wall clock at each presented frame, 60 a second, and none
// while nobody can see the window, when the sound output is paused too. Its look (caption, size,
// buttons, fonts) is WindowDesign.h's.
#pragma once

#include "app/PlayerRecordFile.h"
#include "app/CameraPlace.h"
#include "app/DesktopMotion.h"
#include "app/PlayerSettings.h"
#include "app/WindowDesign.h"
#include "app/view/PresentMode.h"
#include "engine/timing/FrameClock.h"
#include "engine/timing/RandomGenerator.h"
#include "engine/timing/TickCounter.h"
#include "ui/Input.h"
#include "ui/OrbitDrag.h"
#include "ui/Wording.h"

#include <QRectF>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;

namespace engine {
class SoundCues;
}
namespace scene {
struct GameScene;
}
namespace ui {
class Hud;
}
namespace game {
class Game;
}

namespace app {

class BoardNarrator;
class FrameDriver;
class HelpWindow;
class KeyFilter;
class Preload;
class ScenePainter;
class StatisticsWindow;
class SwitchedCues;
class ViewHost;
class VisibilityWatch;

// What the window takes from outside: the clock, the seed, how errors and
// warnings reach the player, and the loading begun before it. Tests replace them.
struct WindowServices {
    const engine::TickCounter* ticks = nullptr; // the system's when null
    std::optional<std::uint32_t> seed;          // from a fine clock when empty
    std::function<void(const QString& text)> showError;
    std::function<void(const QString& text)> showWarning;
    // The media and the sound output, loading since the program started;
    // when null the window decodes and opens them itself as it is built.
    std::shared_ptr<Preload> preload = nullptr;
    // 1: frames wait for the display's refresh; 0: as fast as they are drawn.
    int swapInterval = 1;
    // A debug context, and OpenGL's debug output on standard error.
    bool glDebug = false;
    // How the view's frames reach the screen.
    PresentMode present = PresentMode::Auto;
};

class MainWindow : public QWidget {
public:
    explicit MainWindow(WindowServices services = {});
    ~MainWindow() override;

    // Shows the window as the player left it, or maximized at a first start.
    void open();

    // Carries out what the player asked for, by whichever input; an error
    // it raises is shown and the loop goes on.
    void perform(ui::Action action);
    // One step of the game, and the narrator after it; stepLag is how long
    // before the frame's time this step stands for, in seconds.
    void onFrame(double stepLag = 0.0);
    // What the player is told where OpenGL 3.3 cannot be had: found is the
    // version that can, or empty where no context at all could be made.
    static QString openGlMissingText(const QString& found);
    // Tells it (a line, and a box where windows can be seen) and ends the
    // game with exit code 1.
    void refuseOpenGl(const QString& found);
    // Whether anybody can see the window; the loop and the sound pause while not.
    void seenChanged(bool seen);

    // The game and its parts.
    scene::GameScene& scene() { return *m_scene; }
    game::Game& game() { return *m_game; }
    ui::Hud& hud() { return *m_hud; }
    ViewHost& view() { return *m_view; }
    const ScenePainter& painter() const { return *m_painter; }
    engine::FrameClock& frameClock() { return m_frameClock; }
    const FrameDriver& frameDriver() const { return *m_frameDriver; }
    QPushButton& button(ui::Button which) { return *m_buttons[static_cast<std::size_t>(which)]; }
    QWidget& viewWidget() { return *m_viewWidget; }
    // The fire switch: whether the fire gives birth to flames.
    bool fireOn() const;
    const PlayerSettings& settings() const { return m_settings; }
    const PlayerRecordFile& record() const { return m_record; }
    // Reduced motion as the game plays it: the player's choice once made,
    // else the desktop's.
    bool reducedMotion() const;
    const ui::OrbitDrag& orbitDrag() const { return m_orbitDrag; }
    // The help window, once F1 has opened it; null before.
    HelpWindow* helpWindow() { return m_helpWindow; }
    // The statistics window, once first asked for; null before.
    StatisticsWindow* statisticsWindow() { return m_statisticsWindow; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createScene();
    void createView();
    void createControls();
    void createGame();
    void createLoop();
    void offerToAssistiveTechnology();
    void startGame();
    void exitGame();
    void toggleFire();
    void toggleSound();
    void toggleReducedMotion();
    void applyReducedMotion();
    void showHelp();
    void showStatistics();
    void toggleFullScreen();
    void orbitCamera(ui::Orbit orbit);
    void returnCamera();
    void cameraMoved();
    void layoutControls();
    void showSoundSwitch();
    void showFireSwitch();
    void showMotionSwitch();
    // Runs an input handler; an error it raises is shown and the loop goes on.
    void guarded(const std::function<void()>& handler);

    WindowServices m_services;
    PlayerSettings m_settings; // the sound switch and the window as left, kept between runs
    PlayerRecordFile m_record; // the player's record, told each spin's outcome by the game
    QSize m_restoredSize;      // the size a restore from maximized gives back
    engine::SystemTickCounter m_systemTicks;
    engine::StepTickCounter m_ticks; // the counter every step and input reads
    engine::RandomGenerator m_random;
    engine::FrameClock m_frameClock;
    std::unique_ptr<scene::GameScene> m_scene;
    std::unique_ptr<ScenePainter> m_painter;
    std::unique_ptr<ViewHost> m_view;
    std::unique_ptr<engine::SoundCues> m_cues; // the title's cues
    std::unique_ptr<SwitchedCues>
        m_switchedCues;    // the HUD's: the cues the sound switch lets through
    ui::Wording m_wording; // the game's phrases in the player's language
    std::unique_ptr<ui::Hud> m_hud;
    std::unique_ptr<game::Game> m_game;
    std::unique_ptr<FrameDriver> m_frameDriver;
    std::unique_ptr<KeyFilter> m_keyFilter;
    std::unique_ptr<VisibilityWatch> m_visibility;
    std::unique_ptr<BoardNarrator> m_narrator; // what assistive technology reads
    std::unique_ptr<DesktopMotionWatch> m_desktopMotion;

    QWidget* m_viewWidget = nullptr; // the widget that shows the view in the window
    std::array<QPushButton*, kButtons.size()> m_buttons{};
    QWidget* m_boardFocusFrame = nullptr;           // shows when the board has the keyboard focus
    HelpWindow* m_helpWindow = nullptr;             // made when first asked for
    StatisticsWindow* m_statisticsWindow = nullptr; // made when first asked for

    ui::OrbitDrag m_orbitDrag;
    std::optional<CameraPlace> m_cameraPlace; // where the camera stands, and came from
    QRectF m_restingPicture;                  // what the view must show, at rest
};

} // namespace app
