# Sourced by the test scripts: the one way they wait for something, by
# running a check until it succeeds, for at most a time on the clock (however
# long each check takes), never for a fixed time.
#
#     poll SECONDS COMMAND [ARG ...]         succeeds once COMMAND has; fails
#                                            when SECONDS pass first
#     await SECONDS WHAT COMMAND [ARG ...]   the same, and a timeout calls the
#                                            script's own fail function with
#                                            "gave up after SECONDS s waiting
#                                            for WHAT"
#
# A check that sees the wait is pointless (the process it waits on ended)
# fails the script itself, or succeeds and lets the script look.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

await() {
    local seconds=$1 what=$2
    shift 2
    poll "$seconds" "$@" || fail "gave up after $seconds s waiting for $what"
}
