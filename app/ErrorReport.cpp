/*
 * Sends error text to standard error as a single line and, where windows can appear, also shows it
 * in a critical message box.
 */
#include "app/ErrorReport.h"

#include "app/WindowDesign.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

namespace app {

void tellTerminal(const QString& text) {
    QString line = text.trimmed();
    // Trims the text and joins its lines with spaces, so each report stays on one terminal line.
    line.replace(u'\n', u' ');
    std::fprintf(stderr, "quorvels: %s\n", line.toLocal8Bit().constData());
}

bool windowsCanBeSeen() {
    const QString platform = QGuiApplication::platformName();
    // The offscreen and minimal platforms show no windows, so the dialog is skipped there.
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void reportError(const QString& text) {
    tellTerminal(text);
    if (windowsCanBeSeen()) {
        QMessageBox::critical(nullptr, QString::fromLatin1(kWindowCaption), text);
    }
}

} // namespace app
