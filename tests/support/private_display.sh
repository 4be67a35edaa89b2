# Sourced by the scripts that run the game on a private X display of their own
# (Xvfb) under a window manager (openbox), as on a desktop, and stop
# everything they started when they exit. The sourcing script defines
# fail MESSAGE, which reports and exits.
#
# started PID records a server to stop on exit (the last started is stopped
# first); game_pid, once set, is ended before them. The exit trap is
# stop_started; a script with more to clear sets a trap of its own that calls it.
# Waits are await's (await.sh).

started_pids=()
game_pid=""
started() { started_pids+=("$@"); }
stop_started() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do kill "${started_pids[i]}" 2>/dev/null; done
    wait 2>/dev/null
}
trap stop_started EXIT

. "$(dirname "${BASH_SOURCE[0]}")/await.sh"

# Starts Xvfb on a display number it picks itself (-displayfd, so that two
# scripts starting at once never pick the same) and exports DISPLAY. The
# server runs without LD_PRELOAD, which is meant for the game alone. DIR holds
# the display number's file; PRIVATE_SCREEN, when set, the screen's size and
# depth (1280x1024x24).
# usage: start_private_xvfb DIR
start_private_xvfb() {
    local numbers=$1/display-number
    env -u LD_PRELOAD Xvfb -displayfd 3 -screen 0 "${PRIVATE_SCREEN:-1280x1024x24}" -nolisten tcp \
        3>"$numbers" >/dev/null 2>&1 &
    started $!
    await 30 "the X display" test -s "$numbers"
    export DISPLAY=:$(head -1 "$numbers")
}

# The same, with openbox managing its windows.
# usage: start_private_display DIR
start_private_display() {
    start_private_xvfb "$1"
    env -u LD_PRELOAD openbox --sm-disable >/dev/null 2>&1 &
    started $!
    await 30 "the window manager" window_manager_up
}
window_manager_up() { xdotool get_num_desktops >/dev/null 2>&1; }
