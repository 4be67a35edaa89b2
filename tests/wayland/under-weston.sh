#!/usr/bin/env bash
# Runs a command as a native Wayland client of a private headless Weston
# (pixman renderer, screenshots allowed), and exits with the command's code.
# The compositor gets a runtime directory of its own, so runs never meet.
#
# usage: under-weston.sh COMMAND [ARG ...]
# The command sees WAYLAND_DISPLAY, XDG_RUNTIME_DIR and QT_QPA_PLATFORM=wayland;
# DISPLAY is unset, so nothing can fall back to X11 unseen.
set -u
. "$(dirname "$0")/compositor.sh"
command -v weston >/dev/null || { echo "under-weston: weston is missing (package weston)" >&2; exit 1; }
require_qt_wayland under-weston

start_compositor under-weston weston-test weston --backend=headless-backend.so --use-pixman \
    --width=1280 --height=1024 --socket=weston-test --idle-time=0 --debug
run_client weston-test "$@"
