#!/usr/bin/env bash
# Runs a command on the running X display with a window manager of its own
# (openbox), which maximizes and restores windows as a desktop's does, and
# exits with the command's code.
# usage: with_window_manager.sh COMMAND [ARG ...]
set -u
command -v openbox >/dev/null || { echo "with_window_manager: openbox is missing (package openbox)" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "with_window_manager: no X display" >&2; exit 1; }
command -v xprop >/dev/null || { echo "with_window_manager: xprop is missing (package x11-utils)" >&2; exit 1; }
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; wait $wm 2>/dev/null' EXIT
# The manager is running once the root window names a window of its own as
# the supporting window manager's (one left behind by an earlier manager on
# this display names a window that is gone).
running() {
    local id
    id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
    [ -n "$id" ] && xprop -id "$id" _NET_WM_NAME 2>/dev/null | grep -qi openbox
}
. "$(dirname "$0")/../support/await.sh"
fail() { echo "with_window_manager: $*" >&2; exit 1; }
openbox_runs() {
    kill -0 $wm 2>/dev/null || fail "openbox did not start"
    running
}
await 10 "openbox to take the screen" openbox_runs
"$@"
