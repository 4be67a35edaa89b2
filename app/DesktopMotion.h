// The desktop's wish for less motion, which the game follows until the
// player sets its own switch.
//
// GNOME keeps it in GSettings, org.gnome.desktop.interface enable-animations
// (Settings > Accessibility > "Reduced animation"), read through gio with the
// backend GSettings picks (dconf on a desktop, GSETTINGS_BACKEND=keyfile in
// tests). It counts once the person has set it; the schema's default says
// nothing. Where it is not set, KDE Plasma's animation speed counts:
// AnimationDurationFactor in the [KDE] group of $XDG_CONFIG_HOME/kdeglobals,
// 0 when set to instant. Where neither says, motion is full.
//
// The watch follows both while the game runs: GSettings tells of a change,
// and kdeglobals is watched as a file.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QFileSystemWatcher;

namespace app {

// Where the desktop's wish was found.
enum class MotionSource { Gnome, Kde, None };

struct DesktopMotion {
    bool reduced = false;
    MotionSource source = MotionSource::None;
    bool operator==(const DesktopMotion&) const = default;
};

// Reduced motion as the game plays it: the player's own choice once made,
// else the desktop's wish.
inline bool reducedMotionPlayed(std::optional<bool> playerChoice, const DesktopMotion& desktop) {
    return playerChoice.value_or(desktop.reduced);
}

// KDE's wish in the kdeglobals file under configHome: reduced when the
// animation duration factor is 0, empty when the file does not set it.
std::optional<bool> kdeReducedMotion(const QString& configHome);

class DesktopMotionWatch : public QObject {
public:
    using Changed = std::function<void(const DesktopMotion& now)>;

    // changed is called whenever the desktop's wish changes.
    explicit DesktopMotionWatch(Changed changed = {});
    ~DesktopMotionWatch() override;

    DesktopMotion current() const;

private:
    struct GnomeSettings;
    void recheck();
    void watchKdeGlobals();

    Changed m_changed;
    QString m_configHome;
    std::unique_ptr<GnomeSettings> m_gnome; // empty where the schema is not installed
    QFileSystemWatcher* m_kdeWatch = nullptr;
    DesktopMotion m_last;
};

} // namespace app
