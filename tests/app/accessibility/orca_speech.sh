#!/usr/bin/env bash
# What a blind player hears: the real game played from the keyboard under the
# real Orca screen reader, checked against the lines Orca's debug log records
# as "SPEECH OUTPUT". Orca has to say, with no review command pressed: the
# welcome, the sound switch and its state when Tab reaches it and as M
# switches it, the board's faces when Tab reaches the board, a spin's outcome
# once the cards stop, the help that F1 opens, and the game again once Esc
# has closed the help; and Esc has to end the game with exit code 0.
#
# Everything runs privately and is stopped at the end: an X display (Xvfb)
# with a window manager (openbox), so the game's window takes the keyboard as
# on a desktop, and the keys are typed as a player types them (xdotool);
# speech-dispatcher with its dummy output module playing into libao's null
# driver, so nothing is heard; Orca with settings and a debug log of its own.
# The session bus and the accessibility bus come from with_accessibility_bus.sh.
# Each step waits for the line it expects, with a generous time limit, since
# Orca is slow to attach on a loaded machine.
#
# With a LANGUAGE given (de is the one known here), the game plays in that
# language, and Orca has to say the welcome and a spin's outcome in it, and
# Esc has to end the game.
#
# usage: with_accessibility_bus.sh orca_speech.sh GAME_BINARY [LANGUAGE]
set -u
game=$1
language=${2:-}
case $language in
    "") ;;
    de)
        welcome="Willkommen zur 3D-Demo"
        outcome="Obere Reihe: .*Untere Reihe: [[:alpha:], ]+\. (Keine Gewinnlinie\.|Gewinnlinien?: )"
        ;;
    *) echo "orca_speech: no words known for the language '$language'" >&2; exit 2 ;;
esac

need() { # program package
    command -v "$1" >/dev/null || {
        echo "orca_speech: $1 is missing: install the Debian package $2" \
             "(tools/install-deps.sh test)" >&2
        exit 1
    }
}
need Xvfb xvfb
need openbox openbox
need xdotool xdotool
need orca orca
need speech-dispatcher speech-dispatcher
[ -x /usr/lib/speech-dispatcher-modules/sd_dummy ] ||
    { echo "orca_speech: speech-dispatcher's dummy module is missing" >&2; exit 1; }

work=$(mktemp -d /tmp/quorvels-orca.XXXXXX)
log=$work/orca-debug.log
. "$(dirname "$0")/../../support/private_display.sh"
trap 'stop_started; rm -rf "$work"' EXIT

fail() {
    echo "orca_speech: $*" >&2
    echo "--- what Orca said ---" >&2
    grep -a "SPEECH OUTPUT" "$log" >&2 2>/dev/null
    cp "$log" /tmp/orca-last.log 2>/dev/null
    exit 1
}

# Orca's speech from line FROM of its log on: each utterance, all of its
# lines where it has more than one (every other entry of the log starts with
# its time, and so ends the one before).
said_from() {
    tail -n "+$1" "$log" 2>/dev/null |
        awk '/^[0-9][0-9]:[0-9][0-9]:/ { on = /SPEECH OUTPUT: \047/ } on { print }'
}
log_lines() { wc -l <"$log" 2>/dev/null || echo 0; }
# Succeeds once Orca has said something matching the extended regex since line FROM.
has_said() { said_from "$1" | grep -aqE "$2"; }
# Waits for it, then prints what matched after LABEL.
expect_said() { # label from regex what
    await 60 "Orca to say $4" has_said "$2" "$3"
    echo "$1: $(said_from "$2" | grep -aE "$3" | head -1)"
}

# The private display, with its window manager.
start_private_display "$work"

# Homes of their own for Orca, speech-dispatcher and libao.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$work/speechd"
mkdir -m 700 "$XDG_RUNTIME_DIR"
echo "default_driver=null" >"$HOME/.libao"
cat >"$work/speechd/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
EOF
export SPEECHD_ADDRESS=unix_socket:$work/speechd.sock
env -u LD_PRELOAD speech-dispatcher --run-single --config-dir "$work/speechd" \
    --communication-method unix_socket --socket-path "$work/speechd.sock" --timeout 0 \
    --log-dir "$work" >/dev/null 2>&1 &
started $!
await 30 "speech-dispatcher's socket" test -S "$work/speechd.sock"

# Orca, its first start: it writes its default settings and asks nothing. Its
# debug log is block-buffered; the customization makes it line-buffered, so a
# line is in the file as soon as Orca has written it.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'EOF'
import orca.debug
orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
env -u LD_PRELOAD orca --user-prefs "$XDG_DATA_HOME/orca" --debug-file "$log" \
    >"$work/orca.out" 2>&1 &
orca_pid=$!
started "$orca_pid"
orca_ready() {
    kill -0 "$orca_pid" 2>/dev/null ||
        fail "Orca ended at start: $(cat "$work/orca.out")"
    has_said 1 .
}
await 60 "Orca to start speaking" orca_ready

# The game, as a player starts it once Orca runs.
start=$(log_lines)
# No sound card here: OpenAL plays into its null output.
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
if [ -n "$language" ]; then
    LANGUAGE=$language "$game" >"$work/game.out" 2>&1 &
else
    "$game" >"$work/game.out" 2>&1 &
fi
game_pid=$!
window=""
find_window() {
    window=$(xdotool search --pid "$game_pid" --onlyvisible --name "3D quorvels" 2>/dev/null |
        head -1)
    [ -n "$window" ]
}
await 60 "the game's window" find_window
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
await 30 "the game's window to take the keyboard" active

ends_on_esc() {
    xdotool key Escape
    ended() { ! kill -0 "$game_pid" 2>/dev/null; }
    await 30 "the game to end on Esc" ended
    wait "$game_pid"
    local code=$?
    game_pid=""
    [ "$code" -eq 0 ] || fail "the game ended with exit code $code: $(cat "$work/game.out")"
    echo "orca_speech: passed"
    exit 0
}

if [ -n "$language" ]; then
    expect_said start "$start" "$welcome" "the welcome in $language"
    from=$(log_lines)
    xdotool key Down
    expect_said spin "$from" "$outcome" "the spin's outcome in $language"
    ends_on_esc
fi

expect_said start "$start" "Welcome to 3D demo" "the welcome"

# A round of Tab from the first button: Spin, the fire's switch (off), the
# sound switch (on, as at every first start), Help and Statistics with their keys, the board, Exit. On the sound switch, M
# switches the sound off and on again, and Orca says each new state.
for stop in "Spin" "Fire check box not checked" "Sound check box checked" \
    "Reduced motion check box not checked" "Help" "Statistics" \
    "Top row: (clover|hat)(, (clover|hat)){2}\. Middle row: .*Bottom row: " "Exit"; do
    from=$(log_lines)
    xdotool key Tab
    expect_said Tab "$from" "$stop" "'$stop' as Tab reaches it"
    if [ "$stop" = "Sound check box checked" ]; then
        for state in "not checked" "checked"; do
            from=$(log_lines)
            xdotool key m
            expect_said M "$from" "'(Sound check box )?$state'" "'$state' as M switches the sound"
        done
    fi
done

# A spin from the keyboard: its outcome, said as the cards stop.
from=$(log_lines)
xdotool key Down
expect_said spin "$from" \
    "Top row: .*Bottom row: [a-z, ]+\. (No winning line\.|Winning lines?: )" "the spin's outcome"

# F1 opens the help, which Orca reads; Esc closes it, and the keyboard is
# back in the game.
from=$(log_lines)
xdotool key F1
expect_said help "$from" "3D quorvels help" "the help window's title"
expect_said help "$from" "3D quorvels is a card game" "the help's text"
expect_said help "$from" "Esc, Ctrl\+Q or Exit: ends the game" "the help's keys"
from=$(log_lines)
xdotool key Escape
await 30 "the game's window to take the keyboard back" active
expect_said back "$from" "3D quorvels - Orvistane" "the game's window again"

# S opens the statistics beside the game, which Orca reads: its title, the
# table with the spin just played, the verdict, and Reset as Tab reaches it.
from=$(log_lines)
xdotool key s
expect_said statistics "$from" "3D quorvels statistics" "the statistics window's title"
expect_said statistics "$from" "Your spins by winning lines" "the table's name"
expect_said statistics "$from" "Too few spins to judge" "the verdict"
expect_said statistics "$from" "Spins played: 1" "the spins played"
from=$(log_lines)
xdotool key Tab
expect_said statistics "$from" "Reset" "Reset as Tab reaches it"
from=$(log_lines)
xdotool key Escape
await 30 "the game's window to take the keyboard back" active
expect_said back "$from" "3D quorvels - Orvistane" "the game's window again"

# Esc ends the game, with code 0.
ends_on_esc
