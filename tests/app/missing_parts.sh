#!/usr/bin/env bash
# Runs the real game on a machine that lacks a part it needs, or where a part
# fails, one case of the table a run, each with a private X server (Xvfb on a
# free display number) or environment of its own:
#
#   case               what the machine has                         code  standard error, box
#   zink-no-vulkan     a GLX driver that fails to load (Mesa's zink
#                      with no Vulkan driver)                          1  "needs OpenGL 3.3", box*
#   indirect-glx       indirect GLX, which the X server refuses        1  "needs OpenGL 3.3", box
#   offscreen          -platform offscreen, no display at all          1  "needs OpenGL 3.3"
#   minimal            -platform minimal, no display at all            1  "needs OpenGL 3.3"
#   unserved-display   DISPLAY naming a display nothing serves         1  the display's name
#   no-compositor      QT_QPA_PLATFORM=wayland, no compositor          1  the compositor's socket
#   display-option     DISPLAY unset, -display naming a live server    0  the game opens there
#   opengl-3.2         OpenGL 3.2 (Mesa's version override)            1  "only OpenGL 3.2", box
#
# A case passes when the game ends with the code above, never by a signal,
# leaves no core file, and writes exactly one line of its own ("quorvels: ...")
# saying what is missing; where no OpenGL driver runs, that is all it writes.
# Where a box is expected it must come up (it is closed with Return). *Where
# Qt's GLX support gives up on the view's format altogether (Debian 13's Qt)
# no box can be shown, and the line is all: a box that comes is closed.
# Every wait is bounded.
# usage: missing_parts.sh GAME_BINARY CASE
set -u
game=$(realpath "$1") case=$2
fail() { echo "missing_parts: $case: $*" >&2; exit 1; }
. "$(dirname "$0")/../support/await.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvels-missing-XXXXXX")
xvfb_pid='' game_pid=''
cleanup() {
    [ -z "$game_pid" ] || kill -9 "$game_pid" 2>/dev/null
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A private X server on a display number it picks itself (-displayfd);
# sets x_display once the server takes connections.
start_x() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    display_number() {
        kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
        [ -s "$work/display" ]
    }
    await 10 "Xvfb's display number" display_number
    x_display=:$(head -1 "$work/display")
}

# A display number that no server holds and none is listening on.
unserved_display() {
    local n
    for n in $(seq 77 177); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
            echo ":$n"
            return
        fi
    done
    fail "no free display number"
}

title="3D quorvels - Orvistane"
# The game's message box on the private display: the small window of the
# game's title (the game's own window, if any, is large).
find_box() {
    local win
    for win in $(DISPLAY=$x_display xdotool search --all --pid "$game_pid" --onlyvisible --name "$title" 2>/dev/null); do
        [ "$(DISPLAY=$x_display xdotool getwindowname "$win" 2>/dev/null)" = "$title" ] || continue
        HEIGHT=''
        eval "$(DISPLAY=$x_display xdotool getwindowgeometry --shell "$win" 2>/dev/null)"
        if [ -n "$HEIGHT" ] && [ "$HEIGHT" -lt 300 ]; then
            echo "$win"
            return
        fi
    done
}

# The game's window, shown and full size.
find_game_window() {
    DISPLAY=$x_display xdotool search --all --pid "$game_pid" --onlyvisible --name "$title" \
        2>/dev/null | head -1
}

# What the case expects: the environment and arguments, a server or not, the
# exit code, the line, and whether a box comes.
x_display=''
environment=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
arguments=()
expected_code=1 box=no only_line=no line=''
case $case in
    zink-no-vulkan)
        start_x
        environment+=(DISPLAY="$x_display" MESA_LOADER_DRIVER_OVERRIDE=zink
                      VK_ICD_FILENAMES=/nonexistent VK_DRIVER_FILES=/nonexistent)
        line='needs OpenGL 3.3 \(core profile\)' box=maybe ;;
    indirect-glx)
        start_x
        environment+=(DISPLAY="$x_display" LIBGL_ALWAYS_INDIRECT=1)
        line='needs OpenGL 3.3 \(core profile\)' box=yes ;;
    offscreen | minimal)
        arguments=(-platform "$case")
        line='needs OpenGL 3.3 \(core profile\), but no OpenGL context could be made' ;;
    unserved-display)
        x_display=$(unserved_display)
        environment+=(DISPLAY="$x_display")
        line="could not reach the X display \"$x_display\"" only_line=yes ;;
    no-compositor)
        mkdir -m 700 "$work/runtime"
        environment+=(QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work/runtime"
                      WAYLAND_DISPLAY=wayland-nobody)
        line='could not reach a Wayland compositor at "wayland-nobody"' only_line=yes ;;
    display-option)
        start_x
        arguments=(-display "$x_display")
        expected_code=0 ;;
    opengl-3.2)
        start_x
        environment+=(DISPLAY="$x_display" MESA_GL_VERSION_OVERRIDE=3.2)
        line='needs OpenGL 3.3 \(core profile\), but only OpenGL 3\.2( core)? is available' box=yes ;;
    *) fail "no such case" ;;
esac

cd "$work" || fail "no work directory"
# env replaces itself with the game, so the process found by its id is the game's.
env "${environment[@]}" ALSOFT_DRIVERS=null "$game" "${arguments[@]}" >"$work/out" 2>"$work/err" &
game_pid=$!

# The window looked for, found, or the game ended without it.
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
found_or_ended() { # finder
    win=$("$1")
    [ -n "$win" ] || game_ended
}
win=''
if [ "$box" = maybe ]; then
    poll 30 found_or_ended find_box
    if [ -n "$win" ]; then
        echo "message box $win: '$(DISPLAY=$x_display xdotool getwindowname "$win")'"
        DISPLAY=$x_display xdotool windowfocus --sync "$win" key Return 2>/dev/null ||
            fail "could not close the message box"
    else
        echo "no message box: the game ended with its line alone"
    fi
elif [ "$box" = yes ]; then
    poll 30 found_or_ended find_box
    [ -n "$win" ] || { cat "$work/err"; fail "no message box came up"; }
    echo "message box $win: '$(DISPLAY=$x_display xdotool getwindowname "$win")'"
    DISPLAY=$x_display xdotool windowfocus --sync "$win" key Return 2>/dev/null ||
        fail "could not close the message box"
elif [ "$case" = display-option ]; then
    poll 30 found_or_ended find_game_window
    [ -n "$win" ] || { cat "$work/err"; fail "the game's window did not open on $x_display"; }
    echo "the game's window $win opened on $x_display"
    DISPLAY=$x_display xdotool key --window "$win" Escape 2>/dev/null || true
fi

if ! poll 30 game_ended; then
    cat "$work/err"
    fail "still running 30 s after it should have ended"
fi
code=0
wait "$game_pid" || code=$?
game_pid=''
echo "exit code $code"
echo "standard error:"
cat "$work/err"

[ "$code" -lt 128 ] || fail "ended by signal $((code - 128))"
[ "$code" -eq "$expected_code" ] || fail "exit code $code, expected $expected_code"
cores=$(find "$work" -maxdepth 1 -name 'core*')
[ -z "$cores" ] || fail "left a core file: $cores"
own=$(grep -c '^quorvels: ' "$work/err")
if [ "$expected_code" -eq 0 ]; then
    [ "$own" -eq 0 ] || fail "the game reported an error"
    echo "missing_parts: $case: as expected"
    exit 0
fi
[ "$own" -eq 1 ] || fail "$own lines of the game's own on standard error, expected 1"
grep '^quorvels: ' "$work/err" | grep -qE "$line" || fail "its line does not match '$line'"
if [ "$only_line" = yes ]; then
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "standard error holds more than the one line"
fi
echo "missing_parts: $case: as expected"
