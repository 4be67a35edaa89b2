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
# clover.jpg is progressive. Samples are mono 22050 Hz RIFF WAVE files:
# sound1 Microsoft ADPCM in 512-byte blocks, sound2 and wins 8-bit PCM, each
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
for name in trifylli kapello backdrop; do
    rsvg-convert "$src/$name.svg" -o "$tmp/$name.png"
    jpeg "$tmp/$name.png" "$out/$name.jpg"
done

# Pictures whose SVG or pixels a script generates.
python3 "$src/tainia_pet.py" >"$tmp/tainia_pet.svg"
rsvg-convert "$tmp/tainia_pet.svg" -o "$tmp/tainia_pet.png"
jpeg "$tmp/tainia_pet.png" "$out/tainia_pet.jpg"
python3 "$src/tainia_pet.py" --marker >"$tmp/reel_marker.svg"
rsvg-convert "$tmp/reel_marker.svg" -o "$tmp/reel_marker.png"
jpeg "$tmp/reel_marker.png" "$root/tests/scene/reel_marker.jpg"

python3 "$src/clover_tile.py" >"$tmp/clover.svg"
rsvg-convert "$tmp/clover.svg" -o "$tmp/clover.png"
jpeg "$tmp/clover.png" "$out/clover.jpg" -interlace JPEG

python3 "$src/clouds_tile.py" >"$tmp/clouds.ppm"
jpeg "$tmp/clouds.ppm" "$out/clouds.jpg"

# Samples: synthesised at 16 bits, then stored in their final encodings
# (-R: seeded dither, so that the files come out the same every time).
python3 "$src/sounds.py" "$tmp"
sox -R "$tmp/sound1.wav" -r 22050 -c 1 -e ms-adpcm "$out/sound1.wav" trim 0 13920s
sox -R "$tmp/sound2.wav" -r 22050 -c 1 -e unsigned-integer -b 8 "$out/sound2.wav" trim 0 52416s
sox -R "$tmp/wins.wav" -r 22050 -c 1 -e unsigned-integer -b 8 "$out/wins.wav" trim 0 33984s
