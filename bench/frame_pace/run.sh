#!/usr/bin/env bash
# The game's pace under a private mutter whose 640 x 480 monitor refreshes at
# each rate given (60, 120 and 144 Hz unless told): bench_frame_pace at each,
# then one summary line per rate.
#
#   bench/frame_pace/run.sh [RATE ...]
#
# The build directory is $BUILD_DIR, else build/ under the repository.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
bench=$build/bench/bench_frame_pace
[[ -x $bench ]] || { echo "run.sh: build bench_frame_pace first" >&2; exit 1; }
rates=("$@")
((${#rates[@]})) || rates=(60 120 144)

export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
summary=()
for rate in "${rates[@]}"; do
    echo "== mutter, 640x480@$rate"
    code=0
    out=$(UNDER_MUTTER_MONITOR=640x480@$rate "$root/tests/wayland/under-mutter.sh" "$bench") ||
        code=$?
    echo "$out"
    ((code == 0)) || { echo "run.sh: bench_frame_pace failed at $rate Hz" >&2; exit "$code"; }
    summary+=("$(grep '^summary:' <<<"$out")")
done
printf '%s\n' "${summary[@]}"
