#!/usr/bin/env bash
# Runs a command on a private X display of two monitors side by side, LEFT
# (1280 x 1024, the primary) and RIGHT (1024 x 768), as RandR reports them,
# under openbox, and exits with the command's code.
# usage: two_monitors.sh COMMAND [ARG ...]
set -u
fail() { echo "two_monitors: $*" >&2; exit 1; }
. "$(dirname "$0")/../support/private_display.sh"
command -v xrandr >/dev/null || fail "xrandr is missing (package x11-xserver-utils)"
work=$(mktemp -d)
trap 'stop_started; rm -rf "$work"' EXIT
PRIVATE_SCREEN=2304x1024x24 start_private_xvfb "$work"
env -u LD_PRELOAD openbox --sm-disable >/dev/null 2>&1 &
started $!
await 30 "the window manager" window_manager_up
# Once the manager runs, which otherwise takes the screen back as one monitor.
xrandr --setmonitor LEFT 1280/339x1024/271+0+0 screen >/dev/null || fail "no monitor LEFT"
xrandr --setmonitor RIGHT 1024/271x768/203+1280+0 none >/dev/null || fail "no monitor RIGHT"
two_monitors() { [ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ]; }
await 10 "two monitors" two_monitors
"$@"
