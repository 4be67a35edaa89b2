#!/usr/bin/env bash
# Starts the game under the running compositor and judges the compositor's
# own screenshot (weston-screenshooter): the 3D view must be on the screen,
# not only in the game's own buffers. Passes once the picture shows the sky
# above the board and the board's cards; fails after 30 seconds.
# usage: compositor_shows_board.sh GAME_BINARY [SCREENSHOT_COPY.png]
set -u
game=$1 keep=${2:-}
command -v weston-screenshooter >/dev/null ||
    { echo "weston-screenshooter is missing (package weston)"; exit 1; }
command -v convert >/dev/null || { echo "convert is missing (package imagemagick)"; exit 1; }
work=$(mktemp -d)
"$game" >"$work/game.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT

# A 64 x 64 thumbnail of the screen, one "R G B" line a cell.
cells() { convert "$1" -scale 64x64! -depth 8 txt:- | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'; }

. "$(dirname "$0")/../support/await.sh"
sky=0 white=0 shot=''
shows_board() {
    kill -0 "$pid" 2>/dev/null || { echo "the game ended:"; tail -5 "$work/game.log"; exit 1; }
    rm -f "$work"/wayland-screenshot*.png
    (cd "$work" && weston-screenshooter >/dev/null 2>&1)
    shot=$(ls "$work"/wayland-screenshot*.png 2>/dev/null | head -1)
    [ -n "$shot" ] || return 1
    # The violet sky behind the board, and the white of the cards.
    read -r sky white < <(cells "$shot" | awk '
        $3 > 110 && $1 > 60 && $1 < 140 && $2 < 80 { sky++ }
        $1 > 235 && $2 > 235 && $3 > 235 { white++ }
        END { print sky + 0, white + 0 }')
    [ "$sky" -ge 200 ] && [ "$white" -ge 40 ]
}
if poll 30 shows_board; then
    [ -n "$keep" ] && cp "$shot" "$keep"
    echo "the compositor shows the board: $sky sky cells and $white white cells of 4096"
    exit 0
fi
echo "the compositor never showed the board (last: $sky sky cells, $white white cells of 4096)"
[ -n "$keep" ] && [ -n "${shot:-}" ] && cp "$shot" "$keep"
exit 1
