#!/usr/bin/env bash
# What the game costs while nobody looks at it: the real game, minimized under
# a window manager, measured from /proc over a number of seconds. Prints the
# share of one core and the wake-ups a second (voluntary and involuntary
# context switches), for the whole process and for each of its threads, as
# markdown.
#
# It runs on a private X display (Xvfb) with openbox, which iconifies the
# window when xdotool asks (windowminimize), as a desktop's window manager
# does; the sound goes to OpenAL Soft's null output unless ALSOFT_DRIVERS
# says otherwise. Everything it starts is stopped at the end.
#
# usage: bench/idle/minimized.sh GAME_BINARY [SECONDS]    (10 seconds unless told)
set -u
game=$1 seconds=${2:-10}

for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null ||
        { echo "minimized.sh: $tool is missing (tools/install-deps.sh test)" >&2; exit 1; }
done

fail() { echo "minimized.sh: $*" >&2; exit 1; }
. "$(dirname "$0")/../../tests/support/private_display.sh"
work=$(mktemp -d)
trap 'stop_started; rm -rf "$work"' EXIT
start_private_display "$work"

export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
# Settings and a record of its own, so that it opens as at a first start.
XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data "$game" >/dev/null 2>&1 &
game_pid=$!
window=""
find_window() {
    window=$(xdotool search --pid "$game_pid" --onlyvisible --name "3D quorvels" 2>/dev/null | head -1)
    [ -n "$window" ]
}
await 60 "the game's window" find_window
sleep 3 # the first frames, the sound output started
xdotool windowminimize --sync "$window" || fail "the window could not be minimized"
sleep 2 # whatever was under way when it was minimized

# One line per thread: id, name, CPU clock ticks, context switches.
sample() {
    local task
    for task in /proc/"$game_pid"/task/*; do
        local tid=${task##*/} stat comm ticks switches
        stat=$(cat "$task/stat" 2>/dev/null) || continue
        comm=${stat#*(}
        comm=${comm%)*}
        # Fields after the name: state is field 3, utime 14 and stime 15.
        read -r -a rest <<<"${stat##*) }"
        ticks=$((rest[11] + rest[12]))
        switches=$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$task/status" 2>/dev/null)
        echo "$tid ${comm// /_} $ticks ${switches:-0}"
    done
}
before=$(sample)
sleep "$seconds"
after=$(sample)
kill -0 "$game_pid" 2>/dev/null || fail "the game ended while minimized"

hz=$(getconf CLK_TCK)
echo "| Thread | CPU (% of a core) | Wake-ups a second |"
echo "|---|---:|---:|"
# Threads that were there at both samples; the main thread is the one whose
# id is the process's.
join <(sort <<<"$before") <(sort <<<"$after") |
    awk -v hz="$hz" -v s="$seconds" -v main="$game_pid" '
        {
            cpu = ($6 - $3) / hz / s * 100; wake = ($7 - $4) / s
            tc += cpu; tw += wake
            printf "| %s%s | %.2f | %.1f |\n", $2, ($1 == main ? " (main thread)" : ""), cpu, wake
        }
        END { printf "| **all threads** | **%.2f** | **%.1f** |\n", tc, tw }' |
    sort -t'|' -k4 -gr
