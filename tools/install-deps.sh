#!/usr/bin/env bash
# Installs every Debian 12 package needed to build, run and test the game.
# Safe to run again: it installs only what is missing. Works as root or through sudo.
set -euo pipefail

packages=(
    # toolchain
    cmake g++ make pkg-config
    # window, OpenGL and the software renderer
    qt6-base-dev libqt6opengl6-dev libgl-dev libgl1-mesa-dri libglu1-mesa-dev
    # sound, pictures and 3D text
    libopenal-dev libsndfile1-dev libjpeg62-turbo-dev libfreetype-dev libfontconfig-dev
    fonts-liberation2
    # tests and benchmarks under a virtual screen
    libgtest-dev libbenchmark-dev xvfb xauth xdotool openbox imagemagick
    # packaging and its checks
    dpkg-dev appstream desktop-file-utils
    # benchmarks
    time
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo" >&2; exit 1; }
    sudo=(sudo)
fi
echo "install-deps: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
