#!/usr/bin/env bash
# Starts the real game, waits for its window, ends it with Esc, Ctrl+Q or a
# click on "Exit", and checks that the process ends with exit code 0. Arguments after
# the first two go to the game.
# usage: exit_code.sh GAME_BINARY escape|ctrl-q|exit-button [GAME_ARGUMENTS...]
set -u
game=$1 how=$2
shift 2
"$game" "$@" &
pid=$!
win=""
for _ in $(seq 100); do
    win=$(xdotool search --all --pid "$pid" --onlyvisible --name "3D quorvels" 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || { echo "no window appeared"; kill "$pid"; exit 1; }
sleep 1
case $how in
    escape) xdotool key --window "$win" Escape ;;
    ctrl-q) xdotool key --window "$win" ctrl+q ;;
    exit-button)
        # "Exit" sits 87 pixels in from the right edge, its middle in proportion.
        eval "$(xdotool getwindowgeometry --shell "$win")"
        xdotool mousemove --window "$win" $((WIDTH - 87 + 40)) $(((586 * HEIGHT + 307) / 614)) click 1 ;;
esac
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then echo "the game did not end"; kill "$pid"; exit 1; fi
wait "$pid"
code=$?
echo "exit code $code"
[ "$code" -eq 0 ]
