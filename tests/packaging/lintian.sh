#!/usr/bin/env bash
# Checks the built Debian package against Debian's policy with lintian: any
# error or warning fails, each explained; informational tags do not. The
# user's own lintian settings are not read, so every machine judges alike.
# usage: lintian.sh DEB_DIR
set -euo pipefail

debs=("$1"/*.deb)
[ -f "${debs[0]}" ] || { echo "lintian: no .deb in $1" >&2; exit 1; }
lintian --no-cfg --fail-on error,warning --info --tag-display-limit 0 "${debs[@]}"
echo "lintian: ${debs[*]##*/} has no error or warning"
