#!/usr/bin/env bash
# Builds everything (installing what it needs) and runs the whole test suite on a
# virtual screen, with Mesa's software renderer and no sound card: first the
# normal build (build/), then the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), which must be just as clean.
#
# Each stage prints one line, with its log file (build/*.log, build-asan/*.log);
# ctest's own report follows each test run.
#
# Arguments go to both ctest runs (for example -R Soak). QUORVELS_SANITIZERS=0
# runs the normal build only.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/lib/stage.sh
start=$SECONDS

tools/install-deps.sh test
export ALSOFT_DRIVERS=null
# -noreset: the X server otherwise resets as its last client leaves, and a
# test starting in that moment cannot connect.
screen=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")
# Two tests at a time, one a core: most of a test's time is spent waiting on
# its servers and windows. Those showing windows on the shared virtual screen
# take it in turn (RESOURCE_LOCK shared_x_display, tests/CMakeLists.txt).
jobs=(--parallel 2)

stage "configure: build/" build/configure.log cmake --preset default
stage "build: the game, tests and benchmarks, about 5 minutes the first time on 2 cores" \
    build/build.log cmake --build --preset default
echo "tests: build/, on a virtual screen"
"${screen[@]}" ctest --preset default --progress "${jobs[@]}" "$@"

if [ "${QUORVELS_SANITIZERS:-1}" = 0 ]; then
    echo "test.sh: passed in $(stage_duration $((SECONDS - start)))"
    exit 0
fi

stage "configure: build-asan/, with the sanitizers" build-asan/configure.log cmake --preset asan
stage "build: the game and tests with the sanitizers (no benchmarks), about 10 minutes the first time" \
    build-asan/build.log cmake --build --preset asan
# Mesa unloads its driver when the display closes, before the leak check at
# exit; what the driver still held then would read as leaks from an unknown
# module. Loading it up front keeps it resident, so its memory stays reachable.
# Only the tests get it (Xvfb is started first), and ASan is told not to mind
# that it is no longer the first library loaded.
dri=/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so
sanitizer_env=(
    ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:verify_asan_link_order=0
    LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
)
[ -f "$dri" ] && sanitizer_env+=(LD_PRELOAD="$dri")
echo "tests: build-asan/, with the sanitizers, on a virtual screen"
# Packaging checks what is shipped, the normal build; it is not built with sanitizers.
# The Wayland and mutter cases prove the view host and the window's opening,
# and Orca's speech what a player hears, which the normal build has shown already.
# The zink cases (label zink) prove a second OpenGL implementation, also shown by
# the normal build; here zink and lavapipe leave 206 bytes of their own (4 blocks,
# from swrast_dri.so and the unloaded lavapipe) to the leak check at exit,
# whatever the test did, while the same tests on llvmpipe leave none.
"${screen[@]}" env "${sanitizer_env[@]}" ctest --preset asan --progress "${jobs[@]}" -LE '^zink$' \
    -E '^(Packaging\.|Wayland\.|Mutter\.|ScreenReader\.OrcaSpeaksTheGame)' "$@"
echo "test.sh: passed in $(stage_duration $((SECONDS - start)))"
