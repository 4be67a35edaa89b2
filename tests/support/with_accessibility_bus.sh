#!/usr/bin/env bash
# Runs a command on a private D-Bus session with the accessibility bus up, as
# a desktop with a screen reader has it: the session bus (dbus-run-session),
# at-spi-bus-launcher with its own bus and registry, and Qt told to serve
# AT-SPI whether or not a screen reader has asked (QT_LINUX_ACCESSIBILITY_ALWAYS_ON).
# A missing program fails the run and names the Debian package to install.
# Listing GoogleTest cases needs no bus; that call is passed straight on.
# usage: with_accessibility_bus.sh COMMAND [ARGUMENT...]
set -u
for arg in "$@"; do
    [ "$arg" = --gtest_list_tests ] && exec "$@"
done

need() { # program package
    if [ ! -x "$1" ]; then
        echo "with_accessibility_bus: $1 is missing: install the Debian package $2" \
             "(tools/install-deps.sh test)" >&2
        exit 1
    fi
}
need /usr/bin/dbus-run-session dbus
need /usr/bin/dbus-send dbus
need /usr/libexec/at-spi-bus-launcher at-spi2-core
need /usr/libexec/at-spi2-registryd at-spi2-core

# The buses run without the libraries preloaded for the tests (the sanitizer
# run preloads Mesa's driver); the command gets them back.
if [ -z "${QUORVELS_ON_SESSION_BUS:-}" ]; then
    exec env -u LD_PRELOAD QUORVELS_ON_SESSION_BUS=1 QUORVELS_PRELOAD="${LD_PRELOAD:-}" \
        dbus-run-session -- "$0" "$@"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null' EXIT
. "$(dirname "$0")/await.sh"
fail() { echo "with_accessibility_bus: $*" >&2; exit 1; }
bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}
await 10 "the accessibility bus" bus_up

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
[ -n "${QUORVELS_PRELOAD:-}" ] && export LD_PRELOAD=$QUORVELS_PRELOAD
"$@"
