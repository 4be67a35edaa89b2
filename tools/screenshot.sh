#!/usr/bin/env bash
# Takes the README's screenshot: runs the built game on a private virtual
# screen, waits for the welcome message, and saves the screen as a PNG.
# usage: tools/screenshot.sh [OUT.png]   (default docs/screenshot.png; build first)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
game=build/app/quorvels
[ -x "$game" ] || { echo "screenshot: build the game first (cmake --preset default && cmake --build --preset default)" >&2; exit 1; }
for tool in Xvfb import xdotool; do
    command -v $tool >/dev/null || { echo "screenshot: $tool is missing (apt-get install xvfb imagemagick xdotool)" >&2; exit 1; }
done

display=""
for n in $(seq 150 199); do
    [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] || { display=:$n; break; }
done
[ -n "$display" ] || { echo "screenshot: no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game_pid="" wm_pid=""
trap 'kill $game_pid $wm_pid $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X${display#:} ] && break; sleep 0.1; done

# A window manager, so that the game opens maximized as on a desktop.
if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    sleep 0.5
fi
ALSOFT_DRIVERS=null "$game" >/dev/null 2>&1 &
game_pid=$!
for _ in $(seq 100); do
    xdotool search --pid $game_pid --onlyvisible --name "3D quorvels" >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 1.5
import -window root "$out"
echo "screenshot: $out"
