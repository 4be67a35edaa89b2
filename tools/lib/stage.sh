# Runs the stages of a long command (install the packages, configure, build)
# one line each, so that a newcomer sees what is happening and how long it
# took, while each stage's own flood of output goes to a log file. Sourced by
# the scripts in tools/:
#
#     . "$(dirname "$0")/lib/stage.sh"
#     stage "build: the game" build/build.log cmake --build --preset default
#
# prints "build: the game (log: build/build.log) ... 4 min 52 s". When the
# command fails, the log follows (its last 80 lines when it is long) and the
# calling script ends with the command's exit code; both go to standard error.

# A duration in seconds as people say it: "42 s", "4 min 52 s".
stage_duration() {
    if [ "$1" -lt 60 ]; then
        echo "$1 s"
    else
        echo "$(($1 / 60)) min $(($1 % 60)) s"
    fi
}

stage() {
    local text=$1 log=$2 start=$SECONDS code=0
    shift 2
    mkdir -p "$(dirname "$log")"
    printf '%s (log: %s) ... ' "$text" "$log"
    "$@" >"$log" 2>&1 </dev/null || code=$?
    if [ "$code" -ne 0 ]; then
        echo "failed with code $code"
        {
            if [ "$(wc -l <"$log")" -le 300 ]; then
                echo "--- $log:"
                cat "$log"
            else
                echo "--- the last 80 lines of $log:"
                tail -n 80 "$log"
            fi
        } >&2
        exit "$code"
    fi
    stage_duration $((SECONDS - start))
}
