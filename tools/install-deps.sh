#!/usr/bin/env bash
# Installs the Debian packages the game needs, for one of two uses:
#
#     tools/install-deps.sh play    build and run the game
#     tools/install-deps.sh test    also build and pass every test, the benchmarks
#                                   and the package checks (the default)
#
# Safe to run again: it installs only what is missing, and says nothing when
# nothing is. Works as root or through sudo. apt's and dpkg's own output goes
# to a log (build-play/install-deps.log or build/install-deps.log), which is
# printed when they fail.
#
# Debian 12 (bookworm) and Debian 13 (trixie) are supported. The lists name
# Debian 12's packages; Debian 13's names for those it names differently are
# in trixie_renames, the one place where the releases differ. /etc/os-release
# says which release this is.
set -euo pipefail
cd "$(dirname "$0")/.."

use=${1:-test}

play_packages=(
    # toolchain, with mold, the faster linker the build uses where it is installed
    cmake g++ make pkg-config mold
    # window, OpenGL and the software renderer
    qt6-base-dev libqt6opengl6-dev libgl-dev libgl1-mesa-dri libglu1-mesa-dev
    # sound, pictures and 3D text
    libopenal-dev libsndfile1-dev libjpeg62-turbo-dev libfreetype-dev libfontconfig-dev
    fonts-liberation2
    # Qt's Wayland platform: without it the game runs through XWayland on a
    # Wayland desktop
    qt6-wayland
    # the player's language: lupdate and lrelease build the game's catalogues,
    # and Qt's own catalogues translate its dialogs' buttons
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    # reduced motion follows GNOME's setting through GSettings: gio, and the
    # schema that holds the key
    libglib2.0-dev gsettings-desktop-schemas
)

test_packages=(
    "${play_packages[@]}"
    # unit tests: GoogleTest with GoogleMock, and DejaVu Sans as the one font
    # of the font fallback test
    libgtest-dev libgmock-dev fonts-dejavu-core
    # window tests on a virtual X screen, some under a window manager, and
    # one split into two monitors (xrandr)
    xvfb xauth xdotool openbox x11-utils x11-xserver-utils imagemagick
    # the render tests and the game again on a second OpenGL implementation:
    # Mesa's zink (in libgl1-mesa-dri), drawing through the lavapipe Vulkan driver
    mesa-vulkan-drivers
    # Wayland tests, on Weston and on GNOME's compositor
    weston mutter
    # accessibility tests, through AT-SPI on a session bus
    at-spi2-core python3-pyatspi dbus
    # the screen reader's test: Orca, speaking through speech-dispatcher's dummy
    # output module into libao (its null driver), so nothing is heard
    orca speech-dispatcher speech-dispatcher-audio-plugins libao4
    # sound tests on a private PulseAudio server with a null sink, recorded
    # from its monitor (tests/support/with_pulseaudio.sh)
    pulseaudio pulseaudio-utils
    # the locales the language tests run in, made for the run (localedef)
    locales
    # packaging and its checks (cpack's dependency scan runs file)
    dpkg-dev file lintian appstream desktop-file-utils
    # benchmarks
    libbenchmark-dev time
)

# Debian 13's name for each package of the lists that it names differently; an
# empty name when Debian 13 has no such package, its files being in another
# one of the lists.
declare -A trixie_renames=(
    # Qt 6.8's OpenGL development files are in qt6-base-dev
    [libqt6opengl6-dev]=""
)

# Prints the packages named in the arguments, one a line, as this machine's
# release names them.
for_this_release() {
    local release p
    release=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}") || true
    case $release in
        bookworm)
            printf '%s\n' "$@"
            return
            ;;
        trixie) ;;
        *)
            echo "install-deps: Debian 12 (bookworm) and 13 (trixie) are supported;" \
                "this is '${release:-an unknown release}', so Debian 13's package names are tried" >&2
            ;;
    esac
    for p; do
        if [ -v "trixie_renames[$p]" ]; then
            [ -z "${trixie_renames[$p]}" ] || echo "${trixie_renames[$p]}"
        else
            echo "$p"
        fi
    done
}

case $use in
    play) packages=("${play_packages[@]}") log=build-play/install-deps.log ;;
    test) packages=("${test_packages[@]}") log=build/install-deps.log ;;
    *)
        echo "install-deps: unknown use '$use'; usage: tools/install-deps.sh [play|test]" >&2
        exit 2
        ;;
esac

mapfile -t packages < <(for_this_release "${packages[@]}")
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
        echo "install-deps: run as root or install sudo; missing: ${missing[*]}" >&2
        exit 1
    }
    sudo=(sudo)
fi

. tools/lib/stage.sh
stage "install-deps: installing ${#missing[@]} packages for $use" "$log" \
    "${sudo[@]}" bash -c 'apt-get update && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "$@"' apt "${missing[@]}"
