#!/usr/bin/env bash
# bench_frame_rate under a private headless mutter (GNOME's compositor), both
# windows maximized on a 1280 x 1024 monitor, Mesa's llvmpipe drawing: the
# game against the bare widget window, phase by phase, fire off and on, with
# frames a second and the CPU of the process and of mutter, per frame.
#
#   bench/frame_rate/under-mutter.sh [--pairs N] [BENCH ...] [-- ARG ...]
#
# Each BENCH is a bench_frame_rate binary (build/bench/bench_frame_rate unless
# given): a copy built before a change beside the one after, say. Several run
# in turns, each under a mutter of its own, N times over (once unless told),
# and each run prints its table under the binary's name and the load average
# it started at. ARGs go to every run (--seconds 2 --rounds 3 unless given),
# as --phases rest,spin.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
pairs=1
benches=()
while (($#)); do
    case $1 in
        --pairs) pairs=$2; shift 2 ;;
        --) shift; break ;;
        *) benches+=("$1"); shift ;;
    esac
done
((${#benches[@]})) || benches=("$build/bench/bench_frame_rate")
args=("$@")
((${#args[@]})) || args=(--seconds 2 --rounds 3)
for bench in "${benches[@]}"; do
    [[ -x $bench ]] || { echo "under-mutter.sh: $bench is not an executable (build bench_frame_rate)" >&2; exit 1; }
done

export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
export UNDER_MUTTER_MONITOR=${UNDER_MUTTER_MONITOR:-1280x1024}
for ((pair = 1; pair <= pairs; ++pair)); do
    for bench in "${benches[@]}"; do
        echo "== $bench, run $pair of $pairs, mutter ${UNDER_MUTTER_MONITOR}, load average $(cut -d' ' -f1-3 /proc/loadavg)"
        "$root/tests/wayland/under-mutter.sh" "$bench" --maximized "${args[@]}" 2>&1 |
            grep -v '^qt\.\|^QStandardPaths'
    done
done
