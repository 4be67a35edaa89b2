#!/usr/bin/env bash
# The game's pace under a private mutter on each monitor given, as
# WIDTHxHEIGHT@HZ or a bare rate (a 640 x 480 monitor at that rate); unless
# told, 640 x 480 at 60, 120 and 144 Hz, where llvmpipe draws about as fast as
# the display, and 1280 x 1024 and 1920 x 1080 at 60 Hz, where it draws well
# below 60 frames a second: bench_frame_pace on each, then one summary line
# per monitor.
#
#   bench/frame_pace/run.sh [MONITOR ...]
#
# The build directory is $BUILD_DIR, else build/ under the repository.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
bench=$build/bench/bench_frame_pace
[[ -x $bench ]] || { echo "run.sh: build bench_frame_pace first" >&2; exit 1; }
monitors=("$@")
((${#monitors[@]})) ||
    monitors=(640x480@60 640x480@120 640x480@144 1280x1024@60 1920x1080@60)

export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
summary=()
for monitor in "${monitors[@]}"; do
    [[ $monitor == *x*@* ]] || monitor=640x480@$monitor
    echo "== mutter, $monitor"
    code=0
    out=$(UNDER_MUTTER_MONITOR=$monitor "$root/tests/wayland/under-mutter.sh" "$bench") ||
        code=$?
    echo "$out"
    ((code == 0)) || { echo "run.sh: bench_frame_pace failed on $monitor" >&2; exit "$code"; }
    summary+=("$monitor $(grep '^summary:' <<<"$out")")
done
printf '%s\n' "${summary[@]}"
