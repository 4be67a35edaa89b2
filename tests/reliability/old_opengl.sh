#!/usr/bin/env bash
# Starts the real game where OpenGL is only 3.0 (Mesa's version override),
# expects the error box (a dialog titled like the game), closes it with
# Return, and checks that the game then ends with exit code 1.
# usage: old_opengl.sh GAME_BINARY
set -u
game=$1
. "$(dirname "$0")/../support/await.sh"
MESA_GL_VERSION_OVERRIDE=3.0 "$game" &
pid=$!
title="3D quorvels - Orvistane"
box=""
# The game's window and its box share the title (the buttons, native windows
# too, have their own names); the box is the small one. Found, or the game
# ended without one.
box_or_end() {
    for win in $(xdotool search --pid "$pid" --onlyvisible --name "$title" 2>/dev/null); do
        [ "$(xdotool getwindowname "$win" 2>/dev/null)" = "$title" ] || continue
        HEIGHT=""
        eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)"
        if [ -n "$HEIGHT" ] && [ "$HEIGHT" -lt 300 ]; then box=$win; return 0; fi
    done
    ! kill -0 "$pid" 2>/dev/null
}
ended() { ! kill -0 "$pid" 2>/dev/null; }
poll 30 box_or_end
if [ -z "$box" ]; then
    echo "no error box appeared"
    kill "$pid" 2>/dev/null
    wait "$pid"
    exit 1
fi
echo "error box $box: '$(xdotool getwindowname "$box")', ${WIDTH}x${HEIGHT}"
xdotool windowfocus --sync "$box" key Return
if ! poll 10 ended; then echo "the game did not end"; kill "$pid"; exit 1; fi
wait "$pid"
code=$?
echo "exit code $code"
[ "$code" -eq 1 ]
