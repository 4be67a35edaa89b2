#!/usr/bin/env bash
# Builds the game (installing what it needs) and its Debian package,
# quorvels_<version>_<arch>.deb, into OUTPUT_DIR (default: build/deb):
#
#     tools/package.sh [OUTPUT_DIR]
#
# It shares the default preset's build/ with tools/test.sh, and builds all of
# it, since cpack first brings the whole tree up to date (one job at a time)
# anyway. The packaged binary is stripped. The package installs under /usr (the
# game in /usr/games) and depends on what the binary links (found by
# dpkg-shlibdeps) plus fonts-liberation2. Install it with
#
#     sudo apt install ./build/deb/quorvels_1.0.0_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/lib/stage.sh
out=$(realpath -m "${1:-build/deb}")

tools/install-deps.sh test
stage "configure: build/" build/configure.log cmake --preset default
stage "build: build/" build/build.log cmake --build --preset default
mkdir -p "$out"
stage "package: into $out" build/package.log cpack --config build/CPackConfig.cmake -G DEB -B "$out"
rm -rf "$out/_CPack_Packages"
ls "$out"/quorvels_*.deb
