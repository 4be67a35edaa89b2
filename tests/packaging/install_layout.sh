#!/usr/bin/env bash
# Installs the built tree into a staging root, as a distribution would, and
# checks that a desktop finds everything there: the game in games/ (where
# Debian keeps games), the desktop entry and what it names, both hicolor icons
# and the metainfo; and that the manual page, the copyright file and the
# changelog are where Debian looks for them, compressed as Debian wants.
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

for file in games/quorvels \
            share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/48x48/apps/$id.png \
            share/icons/hicolor/scalable/apps/$id.svg \
            share/man/man6/quorvels.6.gz \
            share/doc/quorvels/copyright \
            share/doc/quorvels/changelog.gz; do
    [ -f "$root/$file" ] || fail "/usr/$file was not installed; installed: $(cd "$stage" && find . -type f)"
done
[ -x "$root/games/quorvels" ] || fail "/usr/games/quorvels is not executable"
[ ! -e "$root/bin/quorvels" ] || fail "the game is also installed in /usr/bin"

# The PNG's header chunk: "IHDR", then width and height as 32-bit big-endian.
ihdr=$(od -An -tx1 -j12 -N12 "$root/share/icons/hicolor/48x48/apps/$id.png" | tr -d ' \n')
[ "$ihdr" = 494844520000003000000030 ] ||
    fail "the 48x48 icon is not a 48 x 48 PNG (IHDR bytes $ihdr)"
grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is not SVG"

# Compressed with -9n: no name or time stamp in the gzip header (its flags
# byte and the four bytes of the time are zero).
for file in share/man/man6/quorvels.6.gz share/doc/quorvels/changelog.gz; do
    gzip -t "$root/$file" || fail "/usr/$file is not gzip data"
    header=$(od -An -tx1 -j3 -N5 "$root/$file" | tr -d ' \n')
    [ "$header" = 0000000000 ] || fail "/usr/$file keeps a name or time stamp (header bytes $header)"
done
zcat "$root/share/man/man6/quorvels.6.gz" | grep -q '^\.TH QUORVELS 6 ' ||
    fail "/usr/share/man/man6/quorvels.6.gz is not a section 6 manual page"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$root/share/doc/quorvels/copyright" || fail "the copyright file is not in Debian's format"

# What the desktop entry runs must be the installed game: a command that a
# Debian session's PATH (which holds /usr/games) finds there.
entry=$root/share/applications/$id.desktop
exec_line=$(grep '^Exec=' "$entry") || fail "the desktop entry has no Exec line"
[ "$exec_line" = Exec=quorvels ] ||
    fail "the desktop entry runs '${exec_line#Exec=}', not the installed /usr/games/quorvels"
icon_line=$(grep '^Icon=' "$entry") || fail "the desktop entry has no Icon line"
[ "$icon_line" = "Icon=$id" ] || fail "the desktop entry names icon '${icon_line#Icon=}', installed is $id"

# The metainfo as installed, with the desktop entry its launchable names.
"$(dirname "$0")/appstream_validate.sh" validate-tree "$stage" ||
    fail "AppStream's validator rejects the installed tree"
echo "install_layout: the installed tree holds every file the desktop looks for"
