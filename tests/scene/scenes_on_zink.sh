#!/usr/bin/env bash
# Draws the game's scenes offscreen (bench_render_parts --snapshots: the whole
# main side, each part hidden in turn, the bonus side ...) once with Mesa's
# llvmpipe and once with Mesa's zink over the lavapipe Vulkan driver, and
# checks that the two implementations draw every scene pixel for pixel alike,
# but for a rounding of one level on at most 1 % of its pixels. Prints, per
# scene, the pixels that differ and the largest difference of a channel (of
# 255).
# usage: scenes_on_zink.sh BENCH_RENDER_PARTS
set -euo pipefail
bench=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "scenes_on_zink: $*" >&2
    exit 1
}

# Draws the scenes into $work/$1 under the environment that follows; the
# renderer OpenGL reports must contain $1.
draw() {
    local name=$1
    shift
    mkdir "$work/$name"
    if ! env "$@" "$bench" --snapshots "$work/$name" >"$work/$name.log" 2>&1; then
        cat "$work/$name.log" >&2
        fail "drawing the scenes with $name failed"
    fi
    local renderer
    renderer=$(sed -n 's/^renderer: //p' "$work/$name.log")
    [[ $renderer == *"$name"* ]] || fail "asked for $name, OpenGL's renderer is '$renderer'"
    echo "$name: $renderer"
}
draw llvmpipe -u MESA_LOADER_DRIVER_OVERRIDE LIBGL_ALWAYS_SOFTWARE=1
draw zink MESA_LOADER_DRIVER_OVERRIDE=zink LIBGL_ALWAYS_SOFTWARE=1
if grep -q '^renderer: zink' "$work/llvmpipe.log"; then
    fail "the llvmpipe run drew with zink"
fi

# Each saved scene: "DIR/frame-N.png: label".
max_share_differing=100
scenes=0 differing=0
while IFS= read -r line; do
    file=${line%%: *} label=${line#*: }
    frame=$(basename "$file")
    [ -f "$work/zink/$frame" ] || fail "zink saved no $frame ($label)"
    pixels=$(compare -metric AE "$work/llvmpipe/$frame" "$work/zink/$frame" null: 2>&1 || true)
    # The peak error is printed as "absolute (fraction of the full scale)".
    peak=$(compare -metric PAE "$work/llvmpipe/$frame" "$work/zink/$frame" null: 2>&1 || true)
    peak=$(awk -v p="$peak" 'BEGIN { sub(/.*\(/, "", p); sub(/\).*/, "", p); printf "%d", p * 255 + 0.5 }')
    [[ $pixels =~ ^[0-9]+$ ]] || fail "comparing $frame: $pixels"
    total=$(identify -format '%[fx:w*h]' "$work/llvmpipe/$frame")
    echo "$frame ($label): $pixels of $total pixels differ, largest channel difference $peak"
    scenes=$((scenes + 1))
    # One level in a channel is the rounding of another LLVM release, not
    # another picture, on a few edges and gradients: at most one pixel in
    # max_share_differing of the picture.
    if [ "$pixels" -ne 0 ] &&
        { [ "$peak" -gt 1 ] || [ "$((pixels * max_share_differing))" -gt "$total" ]; }; then
        differing=$((differing + 1))
    fi
done < <(grep '/frame-[0-9]*\.png: ' "$work/llvmpipe.log")

[ "$scenes" -gt 0 ] || fail "no scene was saved"
[ "$differing" -eq 0 ] || fail "$differing of $scenes scenes differ between llvmpipe and zink"
echo "all $scenes scenes alike"
