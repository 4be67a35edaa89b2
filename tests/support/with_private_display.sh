#!/usr/bin/env bash
# Runs a command on a private X display (Xvfb, no window manager, as
# xvfb-run's), so that a long window test need not wait for the display the
# other tests share, nor hold it; stops the server on exit, and exits with the
# command's code.
# usage: with_private_display.sh COMMAND [ARG ...]
set -u
command -v Xvfb >/dev/null || { echo "with_private_display: Xvfb is missing (package xvfb)" >&2; exit 1; }
fail() { echo "with_private_display: $*" >&2; exit 1; }
. "$(dirname "$0")/private_display.sh"
work=$(mktemp -d)
trap 'stop_started; rm -rf "$work"' EXIT
start_private_xvfb "$work"
"$@"
