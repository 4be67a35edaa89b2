/*
 * Reads and writes the player's settings as an INI file through QSettings. The constructor calls
 * load, which checks readability, the version and the form of every value, and assigns the members
 * only after every check has passed, so a damaged file leaves all defaults in place; a rejection
 * goes through ignore, which reports it and turns saving off. Each setter returns without writing
 * when the value is unchanged and otherwise saves the whole set. readWindow returns a nested
 * optional: an empty outer value means damaged, an empty inner one means no placement was saved.
 */
#include "app/PlayerSettings.h"

#include "app/ErrorReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace app {

namespace {

constexpr auto kVersionKey = "version";
constexpr auto kSoundKey = "sound/on";
constexpr auto kWindowStateKey = "window/state";
constexpr auto kWindowScreenKey = "window/screen";
constexpr auto kWindowGeometryKey = "window/geometry"; // x y width height

// readWindow looks a state up by name and save looks a name up by state; save dereferences what it
// finds, so every State needs an entry here.
constexpr std::array<std::pair<WindowPlacement::State, const char*>, 3> kStateNames{{
    {WindowPlacement::State::Normal, "normal"},
    {WindowPlacement::State::Maximized, "maximized"},
    {WindowPlacement::State::FullScreen, "fullscreen"},
}};
// The most pixels a window's place or size is believed to have on a side.
constexpr int kLargestCoordinate = 1 << 20;
constexpr auto kReducedMotionKey = "motion/reduced";

QString say(const char* text) {
    return QCoreApplication::translate("app::PlayerSettings", text);
}

// QSettings writes a bool as "true" or "false"; anything else is not ours.
bool isBool(const QVariant& value) {
    // A value read from the file arrives as text, so "1" or "yes" is refused; the bool default
    // passed in load converts to "true" and passes.
    const QString text = value.toString();
    return text == QLatin1String("true") || text == QLatin1String("false");
}

// The window's placement as the file keeps it (an empty one where the file
// has none), or nothing where what it keeps is damaged.
std::optional<std::optional<WindowPlacement>> readWindow(const QSettings& settings) {
    // Without a state key no placement was saved, whatever the geometry key holds.
    if (!settings.contains(kWindowStateKey)) {
        return std::optional<WindowPlacement>();
    }
    WindowPlacement placement;
    const QString state = settings.value(kWindowStateKey).toString();
    const auto* named = std::ranges::find_if(
        kStateNames, [&](const auto& entry) { return state == QLatin1String(entry.second); });
    // Split on single spaces: "10 20 800 600" gives four numbers, while a doubled space gives five
    // parts and is refused.
    const QStringList numbers = settings.value(kWindowGeometryKey).toString().split(u' ');
    if (named == kStateNames.end() || numbers.size() != 4) {
        return std::nullopt;
    }
    std::array<int, 4> geometry{};
    for (std::size_t i = 0; i < geometry.size(); ++i) {
        bool ok = false;
        geometry[i] = numbers[static_cast<qsizetype>(i)].toInt(&ok);
        // Place may be negative within the bound, but width and height must be positive, so "0 0 0
        // 600" is refused.
        if (!ok || std::abs(geometry[i]) > kLargestCoordinate || (i >= 2 && geometry[i] <= 0)) {
            return std::nullopt;
        }
    }
    placement.state = named->first;
    // A missing screen name reads as an empty string.
    placement.screen = settings.value(kWindowScreenKey).toString();
    placement.normalGeometry = QRect(geometry[0], geometry[1], geometry[2], geometry[3]);
    return placement;
}


} // namespace

PlayerSettings::PlayerSettings(QString path, Report report)
    : m_path(std::move(path)), m_report(report ? std::move(report) : Report(tellTerminal)) {
    load();
}

QString PlayerSettings::defaultPath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("orvistane/quorvels.conf"));
}

void PlayerSettings::setSoundOn(bool on) {
    // Equal values return before saving, so repeated calls rewrite nothing.
    if (on == m_soundOn) {
        return;
    }
    m_soundOn = on;
    save();
}

void PlayerSettings::setWindow(const WindowPlacement& placement) {
    if (m_window == placement) {
        return;
    }
    m_window = placement;
    save();
}

void PlayerSettings::setReducedMotion(bool reduced) {
    if (m_reducedMotion == reduced) {
        return;
    }
    m_reducedMotion = reduced;
    save();
}

void PlayerSettings::load() {
    const QFileInfo found(m_path);
    if (!found.exists()) {
        return; // the first run: the defaults, written at the first change
    }
    QFile file(m_path);
    if (!found.isFile() || !file.open(QIODevice::ReadOnly)) {
        ignore(say(QT_TRANSLATE_NOOP("app::PlayerSettings", "it cannot be read")));
        return;
    }
    // Opened only to test that it can be read; QSettings reads the file by itself.
    file.close();

    const QSettings settings(m_path, QSettings::IniFormat);
    bool numbered = false;
    // A missing or non-numeric version fails toInt and counts as damaged, as does a file QSettings
    // could not parse.
    const int version = settings.value(kVersionKey).toInt(&numbered);
    if (settings.status() != QSettings::NoError || !numbered || version < 1) {
        ignore(say(QT_TRANSLATE_NOOP("app::PlayerSettings", "it is damaged")));
        return;
    }
    if (version > kVersion) {
        ignore(say(QT_TRANSLATE_NOOP(
                       "app::PlayerSettings",
                       "it was written by a later version of the game (settings version %1)"))
                   .arg(version));
        return;
    }
    // A missing sound key takes the default true and passes; a missing reduced motion key stays
    // empty, leaving the game to follow the desktop.
    const QVariant sound = settings.value(kSoundKey, true);
    const QVariant reducedMotion = settings.value(kReducedMotionKey);
    if (!isBool(sound) || (reducedMotion.isValid() && !isBool(reducedMotion))) {
        ignore(say(QT_TRANSLATE_NOOP("app::PlayerSettings", "it is damaged")));
        return;
    }
    const auto window = readWindow(settings);
    if (!window) {
        ignore(say(QT_TRANSLATE_NOOP("app::PlayerSettings", "it is damaged")));
        return;
    }
    // Assigned only here, after every check has passed.
    m_soundOn = sound.toBool();
    m_window = *window;
    if (reducedMotion.isValid()) {
        m_reducedMotion = reducedMotion.toBool();
    }
}

void PlayerSettings::ignore(const QString& why) {
    // Turned off before reporting, so save never touches the ignored file.
    m_mayWrite = false;
    m_report(say(QT_TRANSLATE_NOOP(
                     "app::PlayerSettings",
                     "ignored the settings file %1: %2; the game starts with the defaults and "
                     "leaves the file as it is"))
                 .arg(QDir::toNativeSeparators(m_path), why));
}

void PlayerSettings::save() {
    if (!m_mayWrite) {
        return;
    }
    // Every key is written each time; the window keys only when a placement exists and reduced
    // motion only once chosen, so an absent choice stays absent from the file.
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(kVersionKey, kVersion);
    settings.setValue(kSoundKey, m_soundOn);
    if (m_window) {
        const auto* named = std::ranges::find(
            kStateNames, m_window->state, &std::pair<WindowPlacement::State, const char*>::first);
        const QRect& normal = m_window->normalGeometry;
        settings.setValue(kWindowStateKey, QLatin1String(named->second));
        settings.setValue(kWindowScreenKey, m_window->screen);
        settings.setValue(kWindowGeometryKey, QStringLiteral("%1 %2 %3 %4")
                                                  .arg(normal.x())
                                                  .arg(normal.y())
                                                  .arg(normal.width())
                                                  .arg(normal.height()));
    }
    if (m_reducedMotion) {
        settings.setValue(kReducedMotionKey, *m_reducedMotion);
    }
    // sync writes the file and sets the status checked next.
    settings.sync();
    // std::exchange reports only the first failed save.
    if (settings.status() != QSettings::NoError && !std::exchange(m_toldUnsaved, true)) {
        m_report(say(QT_TRANSLATE_NOOP(
                         "app::PlayerSettings",
                         "could not save the settings to %1; they last until the game ends"))
                     .arg(QDir::toNativeSeparators(m_path)));
    }
}

} // namespace app
