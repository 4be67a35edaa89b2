#!/usr/bin/env bash
# Runs a command as a native Wayland client of a private headless mutter,
# GNOME's compositor, and exits with the command's code. mutter gets a D-Bus
# session and a runtime directory of its own, so runs never meet.
#
# usage: under-mutter.sh COMMAND [ARG ...]
# The command sees WAYLAND_DISPLAY, XDG_RUNTIME_DIR and QT_QPA_PLATFORM=wayland;
# DISPLAY is unset, so nothing can fall back to X11 unseen.
# UNDER_MUTTER_MONITOR sets mutter's virtual monitor, WIDTHxHEIGHT[@HZ]
# (1280x1024 at mutter's 60 Hz unless given), as 640x480@144.
set -u
. "$(dirname "$0")/compositor.sh"
command -v mutter >/dev/null || { echo "under-mutter: mutter is missing (package mutter)" >&2; exit 1; }
command -v dbus-run-session >/dev/null ||
    { echo "under-mutter: dbus-run-session is missing (package dbus)" >&2; exit 1; }
require_qt_wayland under-mutter

if [ -z "${UNDER_MUTTER_SESSION:-}" ]; then
    # mutter needs a session bus; the whole run gets one of its own.
    exec env UNDER_MUTTER_SESSION=1 dbus-run-session -- "$0" "$@"
fi
unset UNDER_MUTTER_SESSION

# GNOME maximizes a window that opens nearly as large as the screen; the
# tests size their windows themselves, so mutter reads settings of its own
# (GLib's key file backend) that turn that off.
settings=$(mktemp -d /tmp/under-mutter-settings.XXXXXX)
mkdir -p "$settings/glib-2.0/settings"
printf '[org/gnome/mutter]\nauto-maximize=false\n' >"$settings/glib-2.0/settings/keyfile"
start_compositor under-mutter mutter-test env XDG_CONFIG_HOME="$settings" \
    GSETTINGS_BACKEND=keyfile mutter --headless --wayland --no-x11 \
    --virtual-monitor "${UNDER_MUTTER_MONITOR:-1280x1024}" --wayland-display=mutter-test
run_client mutter-test "$@"
code=$?
rm -rf "$settings"
exit $code
