#!/usr/bin/env bash
# Checks the built Debian package's control fields and that apt would install
# it on this release, unpacks it into a staging root and runs the game there on
# the current X display until its first frame is on screen; Esc must then end
# it with exit code 0.
# usage: deb_package.sh DEB_DIR VERSION
set -euo pipefail

debs=("$1"/*.deb) version=$2
fail() { echo "deb_package: $*" >&2; exit 1; }
. "$(dirname "$0")/../support/first_frame.sh"
. "$(dirname "$0")/../support/game_process.sh"

[ -n "${DISPLAY:-}" ] || fail "no X display; run under xvfb-run"
[ -f "${debs[0]}" ] || fail "no .deb in $1"
deb=${debs[0]}

expect_field() {
    local actual
    actual=$(dpkg-deb -f "$deb" "$1")
    [ "$actual" = "$2" ] || fail "control field $1 is '$actual', expected '$2'"
}
expect_field Package quorvels
expect_field Version "$version"
expect_field Maintainer "Orvistane <games@orvistane.example>"
expect_field Section games

root=$work/root
dpkg-deb -x "$deb" "$root"
game=$root/usr/games/quorvels
[ -x "$game" ] || fail "the package holds no executable /usr/games/quorvels: $(dpkg-deb -c "$deb")"

# Depends names this release's packages, as dpkg-shlibdeps found them: the one
# that holds each library the game links, and the font that the game asks
# fontconfig for as "Arial" (not linked, so named by hand).
depends=$(dpkg-deb -f "$deb" Depends)
# Its package names, one a line: versions and alternatives' bars dropped.
depends_names=$(tr ',|' '\n' <<<"$depends" | sed -E 's/^ +//; s/[ (].*//')
depends_on() { grep -qx "$1" <<<"$depends_names"; }
# The installed package that holds the file at $1. /lib is /usr/lib, and dpkg
# knows each library under the one its package ships it in.
holder() {
    local path
    for path in "$1" "/usr$1" "${1#/usr}"; do
        dpkg-query -S "$path" 2>/dev/null | sed -E 's/[:,].*//' && return
    done
    return 1
}
linked=$(ldd "$game")
for soname in $(objdump -p "$game" | awk '$1 == "NEEDED" {print $2}'); do
    # ldd names each library "soname => path", but the dynamic loader, which
    # Debian 12's build links too, by its path alone.
    library=$(awk -v soname="$soname" '$1 == soname {print $3}
        substr($1, length($1) - length(soname)) == "/" soname {print $1}' <<<"$linked")
    [ -e "$library" ] || fail "$soname, which the game links, is not found: $linked"
    package=$(holder "$library") || fail "no installed package holds $library"
    depends_on "$package" || fail "Depends lacks $package, which holds $soname: $depends"
done
depends_on fonts-liberation2 || fail "Depends lacks fonts-liberation2: $depends"
# Qt's Wayland platform, for a native window on a Wayland desktop.
recommends=$(dpkg-deb -f "$deb" Recommends)
tr ',|' '\n' <<<"$recommends" | sed -E 's/^ +//; s/[ (].*//' | grep -qx qt6-wayland ||
    fail "Recommends lacks qt6-wayland: '$recommends'"
# And apt can install it here: this release's packages meet every dependency.
if ! apt-get install --simulate --no-install-recommends "$(realpath "$deb")" >"$work/apt.log" 2>&1 ||
    ! grep -q '^Inst quorvels ' "$work/apt.log"; then
    cat "$work/apt.log" >&2
    fail "apt would not install the package on this release"
fi

"$game" >"$work/game.log" 2>&1 &
pid=$!

game_failed() {
    cat "$work/game.log" >&2
    fail "$@"
}
wait_for_first_frame "$pid" "$work" game_failed

# A dock matches the running window to the desktop entry by its WM_CLASS.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/com.orvistane.quorvels.desktop")
[ -n "$wm_class" ] || game_failed "the installed desktop entry names no StartupWMClass"
xdotool search --all --pid "$pid" --class "^$wm_class\$" 2>/dev/null | grep -qx "$win" ||
    game_failed "the game's window is not of class '$wm_class', the desktop entry's StartupWMClass"
# Esc ends the game on the key press, so the window may be gone before the
# key release is sent and xdotool then reports BadWindow; whether the game ended
# is what counts.
xdotool key --window "$win" Escape 2>/dev/null || true
wait_for_game_end game_failed "the installed game did not end within 10 s of Esc"
[ "$code" -eq 0 ] || game_failed "the installed game ended with exit code $code after Esc"
echo "deb_package: $(basename "$deb") ran from its staging root: first frame had $colours colours, Esc ended it with code 0"
