#!/usr/bin/env bash
# Starts the real game, waits for its first frame on screen, ends it with Esc,
# Ctrl+Q or a click on "Exit", and checks that the process ends with exit
# code 0. Arguments after the first two go to the game.
#
# With QUORVELS_TEST_RENDERER=zink the game must be drawing through Mesa's
# zink on lavapipe (the drivers it has loaded say so), or the test fails.
# usage: exit_code.sh GAME_BINARY escape|ctrl-q|exit-button [GAME_ARGUMENTS...]
set -u
game=$1 how=$2
shift 2
work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "$*"
    [ -s "$work/game.log" ] && cat "$work/game.log"
    exit 1
}

"$game" "$@" >"$work/game.log" 2>&1 &
pid=$!
# Qt may replace the native window while it sets up OpenGL, so the window is
# looked up afresh each time it is used.
find_window() {
    xdotool search --all --pid "$pid" --onlyvisible --name "3D quorvels" 2>/dev/null | head -1 || true
}
# The first frame is there once the 3D view holds a picture rather than the
# one flat colour it has before: a drawn board has thousands. Only the left
# half is counted; the buttons down the right edge have colours of their own.
colours=0
for _ in $(seq 120); do
    win=$(find_window)
    if [ -n "$win" ] && import -window "$win" "$work/frame.png" 2>/dev/null; then
        half=$(identify -format '%[fx:floor(w/2)]x%h+0+0' "$work/frame.png")
        colours=$(identify -format '%k' "$work/frame.png[$half]")
        [ "$colours" -gt 100 ] && break
    fi
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its first frame"
    sleep 0.25
done
[ "$colours" -gt 100 ] || fail "no frame drawn within 30 s (the view has $colours colours)"

if [ "${QUORVELS_TEST_RENDERER:-}" = zink ]; then
    # Mesa loads the driver it was asked for by its own file name, and zink
    # loads the Vulkan driver it draws with.
    for driver in zink_dri.so libvulkan_lvp.so; do
        grep -q "/$driver\$" "/proc/$pid/maps" ||
            fail "the game has not loaded $driver: it is not drawing with zink on lavapipe"
    done
fi

win=$(find_window)
[ -n "$win" ] || fail "the game's window went away after its first frame"
# Esc and "Exit" end the game on the press, so the window may be gone before
# the release is sent and xdotool then reports BadWindow; whether the game
# ended is what counts.
case $how in
    escape) xdotool key --window "$win" Escape 2>/dev/null ;;
    ctrl-q) xdotool key --window "$win" ctrl+q 2>/dev/null ;;
    exit-button)
        # "Exit" sits 87 pixels in from the right edge, its middle in proportion.
        eval "$(xdotool getwindowgeometry --shell "$win")"
        xdotool mousemove --window "$win" $((WIDTH - 87 + 40)) $(((586 * HEIGHT + 307) / 614)) \
            click 1 2>/dev/null ;;
esac
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game did not end within 10 s"
wait "$pid"
code=$?
pid=
echo "exit code $code"
[ "$code" -eq 0 ] || fail "the game ended with code $code"
