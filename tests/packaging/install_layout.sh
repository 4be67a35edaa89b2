#!/usr/bin/env bash
# Installs the built tree into a staging root, as a distribution would, and
# checks that a desktop finds everything there: the binary, the desktop entry
# and what it names, both hicolor icons and the metainfo.
# usage: install_layout.sh BUILD_DIR
set -euo pipefail

build=$1
id=com.orvistane.quorvels
fail() { echo "install_layout: $*" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR=$stage cmake --install "$build" --prefix /usr >"$stage/install.log" 2>&1 ||
    { cat "$stage/install.log" >&2; fail "cmake --install into $stage failed"; }
root=$stage/usr

for file in bin/quorvels \
            share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/48x48/apps/$id.png \
            share/icons/hicolor/scalable/apps/$id.svg; do
    [ -f "$root/$file" ] || fail "/usr/$file was not installed; installed: $(cd "$stage" && find . -type f)"
done
[ -x "$root/bin/quorvels" ] || fail "/usr/bin/quorvels is not executable"

# The PNG's header chunk: "IHDR", then width and height as 32-bit big-endian.
ihdr=$(od -An -tx1 -j12 -N12 "$root/share/icons/hicolor/48x48/apps/$id.png" | tr -d ' \n')
[ "$ihdr" = 494844520000003000000030 ] ||
    fail "the 48x48 icon is not a 48 x 48 PNG (IHDR bytes $ihdr)"
grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is not SVG"

# What the desktop entry names must be what was installed.
entry=$root/share/applications/$id.desktop
exec_line=$(grep '^Exec=' "$entry") || fail "the desktop entry has no Exec line"
[ "$exec_line" = Exec=quorvels ] || fail "the desktop entry runs '${exec_line#Exec=}', not the installed quorvels"
icon_line=$(grep '^Icon=' "$entry") || fail "the desktop entry has no Icon line"
[ "$icon_line" = "Icon=$id" ] || fail "the desktop entry names icon '${icon_line#Icon=}', installed is $id"

# The metainfo as installed, with the desktop entry its launchable names.
appstreamcli validate-tree --no-net --strict "$stage" ||
    fail "appstreamcli validate-tree rejects the installed tree"
echo "install_layout: the installed tree holds every file the desktop looks for"
