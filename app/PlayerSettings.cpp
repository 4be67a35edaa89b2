#include "app/PlayerSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <utility>

namespace app {

namespace {

constexpr auto kVersionKey = "version";
constexpr auto kSoundKey = "sound/on";
constexpr auto kReducedMotionKey = "motion/reduced";

QString say(const char* text) {
    return QCoreApplication::translate("app::PlayerSettings", text);
}

// QSettings writes a bool as "true" or "false"; anything else is not ours.
bool isBool(const QVariant& value) {
    const QString text = value.toString();
    return text == QLatin1String("true") || text == QLatin1String("false");
}

void toStandardError(const QString& line) {
    std::fprintf(stderr, "quorvels: %s\n", qUtf8Printable(line));
}

} // namespace

PlayerSettings::PlayerSettings(QString path, Report report)
    : m_path(std::move(path)), m_report(report ? std::move(report) : Report(toStandardError)) {
    load();
}

QString PlayerSettings::defaultPath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("orvistane/quorvels.conf"));
}

void PlayerSettings::setSoundOn(bool on) {
    if (on == m_soundOn) {
        return;
    }
    m_soundOn = on;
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
    file.close();

    const QSettings settings(m_path, QSettings::IniFormat);
    bool numbered = false;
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
    const QVariant sound = settings.value(kSoundKey, true);
    const QVariant reducedMotion = settings.value(kReducedMotionKey);
    if (!isBool(sound) || (reducedMotion.isValid() && !isBool(reducedMotion))) {
        ignore(say(QT_TRANSLATE_NOOP("app::PlayerSettings", "it is damaged")));
        return;
    }
    m_soundOn = sound.toBool();
    if (reducedMotion.isValid()) {
        m_reducedMotion = reducedMotion.toBool();
    }
}

void PlayerSettings::ignore(const QString& why) {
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
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(kVersionKey, kVersion);
    settings.setValue(kSoundKey, m_soundOn);
    if (m_reducedMotion) {
        settings.setValue(kReducedMotionKey, *m_reducedMotion);
    }
    settings.sync();
    if (settings.status() != QSettings::NoError && !std::exchange(m_toldUnsaved, true)) {
        m_report(say(QT_TRANSLATE_NOOP(
                         "app::PlayerSettings",
                         "could not save the settings to %1; they last until the game ends"))
                     .arg(QDir::toNativeSeparators(m_path)));
    }
}

} // namespace app
