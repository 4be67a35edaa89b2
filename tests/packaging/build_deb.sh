#!/usr/bin/env bash
# Builds the Debian package from the built tree into DEB_DIR, emptied first, so
# that the checks after it all take the same one package.
# usage: build_deb.sh BUILD_DIR DEB_DIR
set -euo pipefail

build=$1 out=$2
fail() { echo "build_deb: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; fail "cpack could not build the package"; }
rm -rf "$out/_CPack_Packages"
debs=("$out"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single .deb: $(ls "$out")"
fi
echo "build_deb: ${debs[0]}"
