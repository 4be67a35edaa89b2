# Sourced by the scripts that start the real game and wait for it on an X
# display.

# The game's main window, looked up afresh each time: Qt may replace the
# native window while it sets up OpenGL. Empty while it has none.
# usage: find_window PID
find_window() {
    xdotool search --all --pid "$1" --onlyvisible --name "3D quorvels" 2>/dev/null | head -1 || true
}

. "$(dirname "${BASH_SOURCE[0]}")/await.sh"

# Waits up to 30 s for the game's first frame on screen, then sets win to
# its window and colours to the colours its view had. The first frame is
# there once the 3D view holds a picture rather than the one flat colour it
# has before: a drawn board has thousands. Only the left half is counted; the
# buttons down the right edge have colours of their own from the start. FAIL
# names the script's function that reports a failure and exits.
# usage: wait_for_first_frame PID WORK_DIR FAIL
wait_for_first_frame() {
    local pid=$1 frame=$2/frame.png fail=$3 half
    colours=0
    drawn() {
        win=$(find_window "$pid")
        if [ -n "$win" ] && import -window "$win" "$frame" 2>/dev/null; then
            half=$(identify -format '%[fx:floor(w/2)]x%h+0+0' "$frame")
            colours=$(identify -format '%k' "$frame[$half]")
            [ "$colours" -gt 100 ] && return 0
        fi
        kill -0 "$pid" 2>/dev/null || "$fail" "the game ended before its first frame"
        return 1
    }
    poll 30 drawn || "$fail" "no frame drawn within 30 s (the view has $colours colours)"
    win=$(find_window "$pid")
    [ -n "$win" ] || "$fail" "the game's window went away after its first frame"
}
