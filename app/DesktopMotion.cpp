#include "app/DesktopMotion.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSettings>
#include <QStandardPaths>
#include <gio/gio.h>

namespace app {

namespace {

constexpr auto kGnomeSchema = "org.gnome.desktop.interface";
constexpr auto kGnomeKey = "enable-animations";

} // namespace

// The GSettings object of GNOME's schema and the handler of its changes.
struct DesktopMotionWatch::GnomeSettings {
    GSettings* settings = nullptr;
    gulong handler = 0;

    ~GnomeSettings() {
        if (handler != 0) {
            g_signal_handler_disconnect(settings, handler);
        }
        g_object_unref(settings);
    }

    // What the person set, if they did: reduced when animations are off.
    std::optional<bool> reduced() const {
        GVariant* const set = g_settings_get_user_value(settings, kGnomeKey);
        if (!set) {
            return std::nullopt;
        }
        const bool enabled = g_variant_is_of_type(set, G_VARIANT_TYPE_BOOLEAN)
                                 ? g_variant_get_boolean(set) != FALSE
                                 : true;
        g_variant_unref(set);
        return !enabled;
    }
};

std::optional<bool> kdeReducedMotion(const QString& configHome) {
    const QString path = QDir(configHome).filePath(QStringLiteral("kdeglobals"));
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    const QSettings globals(path, QSettings::IniFormat);
    const QVariant factor = globals.value(QStringLiteral("KDE/AnimationDurationFactor"));
    bool isNumber = false;
    const double value = factor.toDouble(&isNumber);
    if (!factor.isValid() || !isNumber) {
        return std::nullopt;
    }
    return value == 0.0;
}

DesktopMotionWatch::DesktopMotionWatch(Changed changed)
    : m_changed(std::move(changed)),
      m_configHome(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) {
    // g_settings_new aborts on a schema that is not installed: look it up first.
    if (GSettingsSchemaSource* const source = g_settings_schema_source_get_default()) {
        if (GSettingsSchema* const schema =
                g_settings_schema_source_lookup(source, kGnomeSchema, TRUE)) {
            const bool hasKey = g_settings_schema_has_key(schema, kGnomeKey) != FALSE;
            g_settings_schema_unref(schema);
            if (hasKey) {
                m_gnome = std::make_unique<GnomeSettings>();
                m_gnome->settings = g_settings_new(kGnomeSchema);
                const auto onChange = +[](GSettings*, gchar*, gpointer watch) {
                    static_cast<DesktopMotionWatch*>(watch)->recheck();
                };
                m_gnome->handler = g_signal_connect(m_gnome->settings, "changed::enable-animations",
                                                    G_CALLBACK(onChange), this);
                // GSettings tells of a change only once the key has been read.
                m_gnome->reduced();
            }
        }
    }
    m_kdeWatch = new QFileSystemWatcher(this);
    connect(m_kdeWatch, &QFileSystemWatcher::fileChanged, this, [this] { recheck(); });
    connect(m_kdeWatch, &QFileSystemWatcher::directoryChanged, this, [this] { recheck(); });
    watchKdeGlobals();
    m_last = current();
}

DesktopMotionWatch::~DesktopMotionWatch() = default;

DesktopMotion DesktopMotionWatch::current() const {
    if (m_gnome) {
        if (const std::optional<bool> reduced = m_gnome->reduced()) {
            return {*reduced, MotionSource::Gnome};
        }
    }
    if (const std::optional<bool> reduced = kdeReducedMotion(m_configHome)) {
        return {*reduced, MotionSource::Kde};
    }
    return {};
}

// KDE writes kdeglobals anew and renames it into place, which ends a watch on
// the file: the folder is watched for that, and the file again each time.
void DesktopMotionWatch::watchKdeGlobals() {
    if (QFileInfo(m_configHome).isDir() && !m_kdeWatch->directories().contains(m_configHome)) {
        m_kdeWatch->addPath(m_configHome);
    }
    const QString file = QDir(m_configHome).filePath(QStringLiteral("kdeglobals"));
    if (QFileInfo(file).isFile() && !m_kdeWatch->files().contains(file)) {
        m_kdeWatch->addPath(file);
    }
}

void DesktopMotionWatch::recheck() {
    watchKdeGlobals();
    const DesktopMotion now = current();
    if (now == m_last) {
        return;
    }
    m_last = now;
    if (m_changed) {
        m_changed(now);
    }
}

} // namespace app
