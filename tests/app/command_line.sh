#!/usr/bin/env bash
# Runs the built game with one command line and no display at all (DISPLAY,
# WAYLAND_DISPLAY and QT_QPA_PLATFORM unset), as from a text console:
#   help            --help: exit code 0 at once, the options on standard output
#   version         --version: exit code 0 at once, "quorvels VERSION"
#   unknown-option  --no-such-option: exit code 2, one line naming it on standard error
#   no-display      no option: exit code 1, one line saying there is no display
# In every case nothing else may have started: OpenAL Soft, which writes its
# log file as soon as anything opens a sound device, must have written none.
# usage: command_line.sh GAME_BINARY help|version|unknown-option VERSION
set -u
game=$1 case=$2 version=$3
fail() { echo "command_line: $case: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case $case in
    help) option=--help expected_code=0 ;;
    version) option=--version expected_code=0 ;;
    unknown-option) option=--no-such-option expected_code=2 ;;
    no-display) option="" expected_code=1 ;;
    *) fail "no such case" ;;
esac

code=0
timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    ALSOFT_LOGLEVEL=3 ALSOFT_LOGFILE="$work/openal.log" \
    "$game" ${option:+"$option"} >"$work/out" 2>"$work/err" || code=$?
out=$(cat "$work/out") err=$(cat "$work/err")
echo "quorvels $option: exit code $code"
echo "standard output:"; cat "$work/out"
echo "standard error:"; cat "$work/err"

[ "$code" -ne 124 ] || fail "still running after 10 s"
[ "$code" -eq "$expected_code" ] || fail "exit code $code, expected $expected_code"
[ ! -e "$work/openal.log" ] || fail "a sound device was opened"
case $case in
    help)
        [ -z "$err" ] || fail "wrote to standard error"
        [ "$(head -1 "$work/out")" = "Usage: quorvels [options]" ] || fail "no usage line first"
        grep -q -- '--help' "$work/out" && grep -q -- '--version' "$work/out" ||
            fail "--help or --version is not listed"
        ;;
    version)
        [ -z "$err" ] || fail "wrote to standard error"
        [ "$out" = "quorvels $version" ] || fail "printed '$out', expected 'quorvels $version'"
        ;;
    unknown-option)
        [ -z "$out" ] || fail "wrote to standard output"
        [ "$(wc -l <"$work/err")" -eq 1 ] || fail "the error is not one line"
        grep -q -- "'--no-such-option'" "$work/err" || fail "the error does not name the option"
        ;;
    no-display)
        [ -z "$out" ] || fail "wrote to standard output"
        [ "$(wc -l <"$work/err")" -eq 1 ] || fail "the error is not one line"
        grep -q "no display" "$work/err" || fail "the error does not say there is no display"
        ;;
esac
echo "command_line: $case: as expected"
