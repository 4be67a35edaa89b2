#!/usr/bin/env bash
# Runs a command with a private PulseAudio server: a null sink, game_sink,
# which is the default output and whose monitor (game_sink.monitor) records
# what reaches it; a runtime directory of its own; no system or user
# configuration, no autospawn, no D-Bus. Works as root too.
#
# usage: with_pulseaudio.sh [--stopped] COMMAND [ARG ...]
#
# With --stopped the server is made ready but not started: the command
# begins with no sound server at all, and starts it itself.
#
# The command plays through OpenAL Soft's PulseAudio backend, with no
# alsoft.conf of the user's. It sees PULSE_SERVER, and
# QUORVELS_PULSE_CONTROL, a command that takes one argument:
#   stop    kills the server as a crash would, and returns once it is gone
#   start   starts it again, and returns once it answers
# Everything started here is stopped on exit; the exit code is the command's.
set -u
. "$(dirname "$0")/await.sh"

server_cmd() {
    local runtime=$1
    exec env -u LD_PRELOAD HOME="$runtime" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime/config" \
        PULSE_RUNTIME_PATH="$runtime/pulse" DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/no-bus" \
        pulseaudio -n -F "$runtime/server.pa" --daemonize=no --exit-idle-time=-1 \
        --use-pid-file=no --log-target=file:"$runtime/pulse.log" --log-level=notice
}

is_gone() {
    local pid=$1
    [ ! -e "/proc/$pid" ] || grep -q '^[^)]*) Z' "/proc/$pid/stat" 2>/dev/null
}

start_server() {
    local runtime=$1
    # In a subshell, so that the server is nobody's child here: stopped by
    # a kill from any process, it is reaped at once.
    (server_cmd "$runtime" </dev/null >/dev/null 2>&1 & echo $! >"$runtime/server.pid")
    local pid
    pid=$(cat "$runtime/server.pid")
    answers() { PULSE_SERVER=unix:$runtime/pulse/native pactl info >/dev/null 2>&1; }
    answers_or_gone() { answers || is_gone "$pid"; }
    poll 20 answers_or_gone
    answers && return 0
    echo "with_pulseaudio: the server did not start:" >&2
    tail -5 "$runtime/pulse.log" >&2
    return 1
}

stop_server() {
    local runtime=$1 pid
    pid=$(cat "$runtime/server.pid" 2>/dev/null) || return 0
    kill -KILL "$pid" 2>/dev/null
    poll 10 is_gone "$pid" && return 0
    echo "with_pulseaudio: the server $pid did not end" >&2
    return 1
}

if [ "${1:-}" = --control ]; then
    case ${3:-} in
        start) start_server "$2" ;;
        stop) stop_server "$2" ;;
        *) echo "with_pulseaudio: --control RUNTIME start|stop" >&2; exit 2 ;;
    esac
    exit
fi

for program in pulseaudio pactl parec; do
    command -v $program >/dev/null ||
        { echo "with_pulseaudio: $program is missing (packages pulseaudio, pulseaudio-utils)" >&2; exit 1; }
done

stopped=0
if [ "${1:-}" = --stopped ]; then
    stopped=1
    shift
fi

runtime=$(mktemp -d /tmp/with-pulseaudio.XXXXXX)
chmod 700 "$runtime"
mkdir -p "$runtime/pulse" "$runtime/config"
cat >"$runtime/server.pa" <<CONFIG
load-module module-native-protocol-unix auth-anonymous=1 socket=$runtime/pulse/native
load-module module-null-sink sink_name=game_sink
set-default-sink game_sink
CONFIG
printf 'autospawn = no\n' >"$runtime/client.conf"

cleanup() {
    stop_server "$runtime" >/dev/null 2>&1
    rm -rf "$runtime"
}
trap cleanup EXIT

[ "$stopped" = 1 ] || start_server "$runtime" || exit 1
PULSE_SERVER=unix:$runtime/pulse/native PULSE_CLIENTCONFIG=$runtime/client.conf \
    PULSE_COOKIE=$runtime/cookie XDG_CONFIG_HOME=$runtime/config ALSOFT_DRIVERS=pulse \
    QUORVELS_PULSE_CONTROL="$0 --control $runtime" "$@"
