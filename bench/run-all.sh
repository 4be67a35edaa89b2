#!/usr/bin/env bash
# Builds the benchmarks and runs them all, then prints a summary (markdown):
# frame rate against the bare window (at 1280 x 1000 and 1920 x 1080),
# start-up and peak memory against it, where an offscreen frame's time goes,
# the game's pace on displays of 60, 120 and 144 Hz (under mutter), the
# per-step costs, and what the game costs minimized.
#
#   bench/run-all.sh            the full run (about a quarter of an hour)
#   bench/run-all.sh --quick    shorter samples, for trying the scripts out
#
# The build directory is $BUILD_DIR, else build/ under the repository (made
# with the default CMake preset when missing). The summary is printed and also
# written to $BUILD_DIR/bench-summary.md. Windows run on a virtual X screen
# (xvfb-run) with Mesa's software renderer; sound goes to OpenAL Soft's null
# output, so the sound manager runs as it would with a sound card.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}

quick=0
case "${1:-}" in
    "") ;;
    --quick) quick=1 ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac

if ((quick)); then
    frame_args=(--seconds 1 --rounds 1)
    startup_args=(--runs 5 --memory-runs 1 --play-seconds 6)
    parts_args=(--frames 5 --rounds 2)
    step_args=(--benchmark_min_time=0.05 --benchmark_repetitions=1)
else
    frame_args=(--seconds 2 --rounds 3)
    startup_args=(--runs 7 --memory-runs 3 --play-seconds 8)
    parts_args=(--frames 20 --rounds 5)
    step_args=(--benchmark_min_time=0.2 --benchmark_repetitions=5)
fi

for tool in xvfb-run /usr/bin/time cmake; do
    if ! command -v "$tool" >/dev/null; then
        echo "run-all.sh: $tool is missing (tools/install-deps.sh installs it)" >&2
        exit 1
    fi
done

if [[ ! -f "$build/CMakeCache.txt" ]]; then
    (cd "$root" && cmake --preset default)
fi
cmake --build "$build" --target bench_all quorvels -j2

bin=$build/bench
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
# Room for the largest client measured, 1920 x 1080.
on_screen() { xvfb-run -a -s "-screen 0 1920x1200x24 -noreset" "$@"; }

echo "== frame rate (game window against the bare window), 1280 x 1000"
on_screen "$bin/bench_frame_rate" "${frame_args[@]}" --summary "$out/frame_rate.md"
echo "== frame rate, 1920 x 1080"
on_screen "$bin/bench_frame_rate" "${frame_args[@]}" --size 1920x1080 \
    --summary "$out/frame_rate_1080.md"

echo "== start-up and peak memory"
on_screen "$bin/bench_startup" --game "$bin/bench_startup_game" --bare "$bin/bench_startup_bare" \
    "${startup_args[@]}" --summary "$out/startup.md"

echo "== offscreen frame by part, start-up by piece"
on_screen "$bin/bench_render_parts" "${parts_args[@]}" --summary "$out/parts.md"

echo "== the fire in its layer beside full-resolution flames, a fire-lit main spin"
on_screen "$bin/bench_fire_look" | tail -n 1 >"$out/fire_look.md"

echo "== the game's pace on a 640 x 480 monitor under mutter, at 60, 120 and 144 Hz"
BUILD_DIR=$build "$root/bench/frame_pace/run.sh" | tee "$out/pace.log"
grep '^summary:' "$out/pace.log" | sed 's/^summary: /- /' >"$out/pace.md"

echo "== per-step cost"
step_md=$out/step.md
if [[ -x "$bin/bench_step" ]]; then
    "$bin/bench_step" "${step_args[@]}" --benchmark_report_aggregates_only=true \
        --benchmark_out="$out/step.csv" --benchmark_out_format=csv
    # Rows of the median aggregate (or the single run), as a table with the goals.
    awk -F, -v repeated="$( ((quick)) && echo 0 || echo 1)" '
        NR == 1 || !/^"BM_/ {
            if (/^name,/) { for (i = 1; i <= NF; ++i) { h = $i; gsub(/"/, "", h); column[h] = i } }
            next
        }
        {
            name = $1; gsub(/"/, "", name)
            if (repeated && name !~ /_median$/) next
            sub(/_median$/, "", name)
            ns = $column["cpu_time"]; unit = $column["time_unit"]
            if (unit == "us") ns *= 1e3; else if (unit == "ms") ns *= 1e6; else if (unit == "s") ns *= 1e9
            allocs = ("allocs" in column) ? $column["allocs"] + 0 : 0
            goal = ""; met = ""
            if (name ~ /^BM_Step_/) {
                goal = "< 5 us, 0 allocs"; met = (ns < 5000 && allocs == 0) ? "yes" : "**no**"
            } else if (name ~ /^BM_MessageRebuild_FromGlyphCache/) {
                goal = "< 0.1 ms"; met = (ns < 100000) ? "yes" : "**no**"
            }
            sub(/^BM_/, "", name)
            printf "| %s | %.3f | %.1f | %s | %s |\n", name, ns / 1000, allocs, goal, met
        }' "$out/step.csv" >"$out/step-rows.md"
    {
        echo "| Step benchmark | CPU us per iteration | Allocations per iteration | Goal | Met |"
        echo "|---|---:|---:|---|---|"
        cat "$out/step-rows.md"
    } >"$step_md"
else
    echo "Google Benchmark was not found when configuring: no per-step figures." >"$step_md"
fi

echo "== the game minimized: CPU and wake-ups"
"$root/bench/idle/minimized.sh" "$build/app/quorvels" "$( ((quick)) && echo 3 || echo 10)" \
    >"$out/minimized.md"

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
summary=$build/bench-summary.md
{
    echo "# Benchmark summary"
    echo
    echo "$(date -u '+%Y-%m-%d %H:%M UTC'); $(nproc) CPUs ($cpu); Xvfb + Mesa llvmpipe;" \
        "$( ((quick)) && echo 'quick run' || echo 'full run'); command: bench/run-all.sh"
    echo
    echo "## Frame rate, 1280 x 1000 client, uncapped"
    echo
    cat "$out/frame_rate.md"
    echo
    echo "## Frame rate, 1920 x 1080 client, uncapped"
    echo
    cat "$out/frame_rate_1080.md"
    echo
    echo "## Start-up and peak memory"
    echo
    cat "$out/startup.md"
    echo
    echo "## Where an offscreen frame and start-up spend their time"
    echo
    cat "$out/parts.md"
    echo
    echo "## The fire's look: layer against full resolution (SSIM)"
    echo
    cat "$out/fire_look.md"
    echo
    echo "## The game's pace under mutter, vertical sync (steps a second at rest, spin of 81 steps)"
    echo
    cat "$out/pace.md"
    echo
    echo "## Per-step cost (Google Benchmark, median of repetitions)"
    echo
    cat "$step_md"
    echo
    echo "## The game minimized under openbox (share of one core, wake-ups a second)"
    echo
    cat "$out/minimized.md"
} >"$summary"
echo
cat "$summary"
