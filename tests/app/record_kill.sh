#!/usr/bin/env bash
# The record survives a game killed with SIGKILL: a spin is in the record
# file as soon as its outcome is decided, so killing the game while the cards
# still turn loses nothing of it, and leaves a whole file that the next run
# goes on counting from.
# usage: record_kill.sh GAME_BINARY
set -u
. "$(dirname "$0")/../support/first_frame.sh"
. "$(dirname "$0")/../support/game_process.sh"
game=$1
record=$XDG_DATA_HOME/orvistane/quorvels/record.json
fail() {
    echo "$*"
    [ -s "$work/game.log" ] && cat "$work/game.log"
    [ -e "$record" ] && { echo "record:"; cat "$record"; }
    exit 1
}
# The spins the record file holds, or nothing while it cannot be read whole.
spins() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["spins"])' "$record" \
        2>/dev/null
}
await_spins() {
    for _ in $(seq 100); do
        [ "$(spins)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the record file does not hold $1 spin(s): $(spins)"
}

"$game" >"$work/game.log" 2>&1 &
pid=$!
wait_for_first_frame "$pid" "$work" fail
xdotool key --window "$win" Down
await_spins 1
kill -KILL "$pid"
wait "$pid" 2>/dev/null
pid=
await_spins 1
leftovers=$(ls -A "$(dirname "$record")")
[ "$leftovers" = record.json ] || fail "beside the record: $leftovers"

"$game" >"$work/game.log" 2>&1 &
pid=$!
wait_for_first_frame "$pid" "$work" fail
xdotool key --window "$win" Down
await_spins 2
xdotool key --window "$win" Escape 2>/dev/null
wait_for_game_end fail "the game did not end within 10 s"
[ "$code" -eq 0 ] || fail "the game ended with code $code"
grep -q "ignored the record file" "$work/game.log" && fail "the record was not read back"
echo "record_kill: passed, $(spins) spins kept"
