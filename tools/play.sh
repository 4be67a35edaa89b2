#!/usr/bin/env bash
# Builds the game (installing what it needs) and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target quorvels
exec ./build/app/quorvels
