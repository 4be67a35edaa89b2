#!/usr/bin/env bash
# Builds everything (installing what it needs) and runs the whole test suite on a
# virtual screen, with Mesa's software renderer and no sound card.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset default
cmake --build --preset default
export ALSOFT_DRIVERS=null
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset default "$@"
