# Sourced by the scripts that run the real game as a process of their own: a
# work directory, and the game ended if it still runs, both cleared on exit
# however the script ends.
#
# Sets work to a fresh directory and pid to empty; the script sets pid once it
# has started the game, and empties it again once the game has been waited for.
# The game keeps its settings and record there (XDG_CONFIG_HOME, XDG_DATA_HOME),
# so that every run starts as a first start and leaves the user's own alone.
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
pid=
end_game_process() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    rm -rf "$work"
}
trap end_game_process EXIT

. "$(dirname "${BASH_SOURCE[0]}")/await.sh"

# Waits up to 10 s for the game to end, then sets code to its exit code and
# empties pid. FAIL names the script's function that reports a failure and
# exits; it is called with WHAT when the game is still running.
# usage: wait_for_game_end FAIL WHAT
wait_for_game_end() {
    local fail=$1 what=$2
    game_ended() { ! kill -0 "$pid" 2>/dev/null; }
    poll 10 game_ended || "$fail" "$what"
    code=0
    wait "$pid" || code=$?
    pid=
}
