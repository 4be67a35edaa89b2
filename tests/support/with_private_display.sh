#!/usr/bin/env bash
# Runs a command on a private X display (Xvfb, no window manager, as
# xvfb-run's), so that a long window test need not wait for the display the
# other tests share, nor hold it; stops the server on exit, and exits with the
# command's code. Listing GoogleTest cases is passed straight on.
# usage: with_private_display.sh COMMAND [ARG ...]
set -u
# Listing GoogleTest cases (CTest's discovery, within a few seconds) needs no display.
for arg in "$@"; do
    [ "$arg" = --gtest_list_tests ] && exec "$@"
done
command -v Xvfb >/dev/null || { echo "with_private_display: Xvfb is missing (package xvfb)" >&2; exit 1; }
fail() { echo "with_private_display: $*" >&2; exit 1; }
. "$(dirname "$0")/private_display.sh"
work=$(mktemp -d)
trap 'stop_started; rm -rf "$work"' EXIT
start_private_xvfb "$work"
"$@"
