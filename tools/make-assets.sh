#!/bin/sh
# Regenerates every picture and sound sample in assets/ from its source in
# assets/src/, and the test strip tests/scene/reel_marker.jpg (the reel strip
# with a stand-in in each cell). Run from anywhere, then commit the results:
#
#     tools/make-assets.sh
#
# Needs python3, rsvg-convert (librsvg2-bin), ImageMagick's convert and sox.
# Pictures are JFIF JPEGs, YCbCr with 2x2 chroma subsampling (ImageMagick
# would quietly keep full-resolution chroma at high quality unless told);
# meadow.jpg is progressive. Samples are mono 22050 Hz RIFF WAVE files:
# spinStart Microsoft ADPCM in 512-byte blocks, reelSpin and lineWon 8-bit PCM, each
# trimmed to its exact frame count. The backdrop's lettering uses the
# "URW Bookman" font (fonts-urw-base35).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/assets/src
out=$root/assets
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# jpeg INPUT OUTPUT [extra convert options]
jpeg() {
    input=$1
    output=$2
    shift 2
    convert "$input" -background white -alpha remove -alpha off -colorspace sRGB \
        -type TrueColor -strip -sampling-factor 2x2 -quality 92 "$@" "$output"
}

# Pictures drawn as SVG.
for name in clover hat backdrop; do
    rsvg-convert "$src/$name.svg" -o "$tmp/$name.png"
    jpeg "$tmp/$name.png" "$out/$name.jpg"
done

# Pictures whose SVG or pixels a script generates.
python3 "$src/animals.py" >"$tmp/animals.svg"
rsvg-convert "$tmp/animals.svg" -o "$tmp/animals.png"
jpeg "$tmp/animals.png" "$out/animals.jpg"
python3 "$src/animals.py" --marker >"$tmp/reel_marker.svg"
rsvg-convert "$tmp/reel_marker.svg" -o "$tmp/reel_marker.png"
jpeg "$tmp/reel_marker.png" "$root/tests/scene/reel_marker.jpg"

python3 "$src/meadow_tile.py" >"$tmp/meadow.svg"
rsvg-convert "$tmp/meadow.svg" -o "$tmp/meadow.png"
jpeg "$tmp/meadow.png" "$out/meadow.jpg" -interlace JPEG

python3 "$src/clouds_tile.py" >"$tmp/clouds.ppm"
jpeg "$tmp/clouds.ppm" "$out/clouds.jpg"

# Samples: synthesised at 16 bits, then stored in their final encodings
# (-R: seeded dither, so that the files come out the same every time).
python3 "$src/sounds.py" "$tmp"
sox -R "$tmp/spinStart.wav" -r 22050 -c 1 -e ms-adpcm "$out/spinStart.wav" trim 0 13920s
sox -R "$tmp/reelSpin.wav" -r 22050 -c 1 -e unsigned-integer -b 8 "$out/reelSpin.wav" trim 0 52416s
sox -R "$tmp/lineWon.wav" -r 22050 -c 1 -e unsigned-integer -b 8 "$out/lineWon.wav" trim 0 33984s
