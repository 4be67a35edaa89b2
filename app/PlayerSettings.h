// What the game keeps for the player between runs: the sound switch and
// the main window as it was left (maximized, full screen or its size and
// place, and the screen it was on);
// and, once the player has set it, the reduced motion switch.
//
// The file is an INI file in the desktop's place for settings,
// $XDG_CONFIG_HOME/orvistane/quorvels.conf (~/.config when the variable is
// unset), read once at start and written at each change through QSettings,
// which writes a new file beside the old one and renames it over it, so a
// crash or a full disk never leaves half a file. A "version" key says which
// layout the file has.
//
// A file the game cannot use (unreadable, damaged, or written by a later
// version of the game) is ignored: the game starts with the defaults, says
// so in one line on standard error, and never writes over that file, so
// nothing in it is lost. A file that cannot be written (a read-only home)
// is said once, at the first change; the switch still works until the game
// ends.
#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <optional>

namespace app {

// The main window as the player left it.
struct WindowPlacement {
    enum class State { Normal, Maximized, FullScreen };
    State state = State::Maximized;
    QString screen;       // the name of the screen it was on
    QRect normalGeometry; // its client area when neither maximized nor full screen

    bool operator==(const WindowPlacement&) const = default;
};

class PlayerSettings {
public:
    // The layout of the file this game writes, and reads.
    static constexpr int kVersion = 1;

    using Report = std::function<void(const QString& line)>;

    // Reads path; report gets what was ignored or could not be saved
    // (standard error when empty).
    explicit PlayerSettings(QString path = defaultPath(), Report report = {});

    // The desktop's place for this game's settings.
    static QString defaultPath();

    const QString& path() const { return m_path; }
    bool soundOn() const { return m_soundOn; }
    // Takes effect at once and is saved, where the file may be written.
    void setSoundOn(bool on);
    // The main window as it was left; empty before it was first left.
    const std::optional<WindowPlacement>& window() const { return m_window; }
    void setWindow(const WindowPlacement& placement);
    // The player's own choice of reduced motion; empty until they make one,
    // while the game follows the desktop.
    std::optional<bool> reducedMotion() const { return m_reducedMotion; }
    void setReducedMotion(bool reduced);

private:
    void load();
    void ignore(const QString& why);
    void save();

    QString m_path;
    Report m_report;
    bool m_soundOn = true;
    std::optional<WindowPlacement> m_window;
    std::optional<bool> m_reducedMotion;
    bool m_mayWrite = true;     // false once the file found was ignored
    bool m_toldUnsaved = false; // a failed save is said once
};

} // namespace app
