#!/usr/bin/env bash
# Starts the real game, waits for its first frame on screen, ends it with Esc,
# Ctrl+Q or a click on "Exit", and checks that the process ends with exit
# code 0. Arguments after the first two go to the game.
#
# With QUORVELS_TEST_RENDERER=zink the game must be drawing through Mesa's
# zink on lavapipe (the drivers it has loaded say so), or the test fails.
# usage: exit_code.sh GAME_BINARY escape|ctrl-q|exit-button [GAME_ARGUMENTS...]
set -u
. "$(dirname "$0")/../support/first_frame.sh"
. "$(dirname "$0")/../support/game_process.sh"
game=$1 how=$2
shift 2
fail() {
    echo "$*"
    [ -s "$work/game.log" ] && cat "$work/game.log"
    exit 1
}

"$game" "$@" >"$work/game.log" 2>&1 &
pid=$!
wait_for_first_frame "$pid" "$work" fail

if [ "${QUORVELS_TEST_RENDERER:-}" = zink ]; then
    # zink loads the Vulkan driver it draws with; Mesa loads zink by its own
    # file name (Debian 12) or within its one gallium library (Debian 13).
    grep -q "/libvulkan_lvp.so\$" "/proc/$pid/maps" ||
        fail "the game has not loaded libvulkan_lvp.so: it is not drawing with zink on lavapipe"
    grep -qE "/(zink_dri\.so|libgallium-[^/]*\.so)\$" "/proc/$pid/maps" ||
        fail "the game has loaded no zink driver: it is not drawing with zink on lavapipe"
fi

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
wait_for_game_end fail "the game did not end within 10 s"
echo "exit code $code"
[ "$code" -eq 0 ] || fail "the game ended with code $code"
