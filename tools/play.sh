#!/usr/bin/env bash
# Builds the game alone (installing the few packages it needs; no tests, no
# benchmarks) with the play preset into build-play/, and runs it. Arguments go
# to the game (tools/play.sh --help).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/lib/stage.sh

tools/install-deps.sh play
stage "configure: the game alone in build-play/" build-play/configure.log cmake --preset play
stage "build: the game, under 2 minutes the first time on 2 cores" build-play/build.log \
    cmake --build --preset play
echo "play: starting build-play/app/quorvels"
exec ./build-play/app/quorvels "$@"
