#!/usr/bin/env bash
# Runs a command as a native Wayland client of a private headless Weston
# (pixman renderer, screenshots allowed), and exits with the command's code.
# The compositor gets a runtime directory of its own, so runs never meet.
#
# usage: under-weston.sh COMMAND [ARG ...]
# The command sees WAYLAND_DISPLAY, XDG_RUNTIME_DIR and QT_QPA_PLATFORM=wayland;
# DISPLAY is unset, so nothing can fall back to X11 unseen.
set -u
command -v weston >/dev/null || { echo "under-weston: weston is missing (package weston)" >&2; exit 1; }
[ -n "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-*.so' -print -quit)" ] ||
    { echo "under-weston: Qt's Wayland plugin is missing (package qt6-wayland)" >&2; exit 1; }

runtime=$(mktemp -d /tmp/under-weston.XXXXXX)
chmod 700 "$runtime"
socket=weston-test
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --width=1280 \
    --height=1024 --socket=$socket --idle-time=0 --debug >"$runtime/weston.log" 2>&1 &
weston_pid=$!
cleanup() {
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "under-weston: weston did not start:" >&2
    tail -5 "$runtime/weston.log" >&2
    exit 1
fi

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@"
