#!/usr/bin/env bash
# Runs a command as a native Wayland client of a private headless mutter,
# GNOME's compositor, and exits with the command's code. mutter gets a D-Bus
# session and a runtime directory of its own, so runs never meet.
#
# usage: under-mutter.sh COMMAND [ARG ...]
# The command sees WAYLAND_DISPLAY, XDG_RUNTIME_DIR and QT_QPA_PLATFORM=wayland;
# DISPLAY is unset, so nothing can fall back to X11 unseen.
set -u
command -v mutter >/dev/null || { echo "under-mutter: mutter is missing (package mutter)" >&2; exit 1; }
command -v dbus-run-session >/dev/null ||
    { echo "under-mutter: dbus-run-session is missing (package dbus)" >&2; exit 1; }
[ -n "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-*.so' -print -quit)" ] ||
    { echo "under-mutter: Qt's Wayland plugin is missing (package qt6-wayland)" >&2; exit 1; }

if [ -z "${UNDER_MUTTER_SESSION:-}" ]; then
    # mutter needs a session bus; the whole run gets one of its own.
    exec env UNDER_MUTTER_SESSION=1 dbus-run-session -- "$0" "$@"
fi

runtime=$(mktemp -d /tmp/under-mutter.XXXXXX)
chmod 700 "$runtime"
socket=mutter-test
# GNOME maximizes a window that opens nearly as large as the screen; the
# tests size their windows themselves, so mutter reads settings of its own
# (GLib's key file backend) that turn that off.
mkdir -p "$runtime/config/glib-2.0/settings"
printf '[org/gnome/mutter]\nauto-maximize=false\n' >"$runtime/config/glib-2.0/settings/keyfile"
XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime/config GSETTINGS_BACKEND=keyfile mutter --headless --wayland --no-x11 --virtual-monitor 1280x1024 \
    --wayland-display=$socket >"$runtime/mutter.log" 2>&1 &
mutter_pid=$!
cleanup() {
    kill "$mutter_pid" 2>/dev/null
    wait "$mutter_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

for _ in $(seq 200); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$mutter_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "under-mutter: mutter did not start:" >&2
    tail -5 "$runtime/mutter.log" >&2
    exit 1
fi

env -u DISPLAY -u UNDER_MUTTER_SESSION XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket \
    QT_QPA_PLATFORM=wayland "$@"
