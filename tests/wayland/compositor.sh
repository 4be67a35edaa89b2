# Sourced by under-weston.sh and under-mutter.sh: what running a client under a
# private compositor takes, whichever compositor it is.
#
#     start_compositor NAME SOCKET COMMAND [ARG ...]   # runs COMMAND in a runtime
#                                                      # directory of its own and
#                                                      # waits for its socket
#     run_client SOCKET COMMAND [ARG ...]              # as a native Wayland client
#
# The compositor's output goes to NAME.log in its runtime directory, shown when
# it does not start; it is stopped and the directory removed on exit.

. "$(dirname "${BASH_SOURCE[0]}")/../support/await.sh"

require_qt_wayland() {
    [ -n "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-*.so' -print -quit)" ] ||
        { echo "$1: Qt's Wayland plugin is missing (package qt6-wayland)" >&2; exit 1; }
}

start_compositor() {
    local name=$1 socket=$2
    shift 2
    runtime=$(mktemp -d "/tmp/$name.XXXXXX")
    chmod 700 "$runtime"
    XDG_RUNTIME_DIR=$runtime "$@" >"$runtime/$name.log" 2>&1 &
    compositor_pid=$!
    trap 'kill "$compositor_pid" 2>/dev/null; wait "$compositor_pid" 2>/dev/null; rm -rf "$runtime"' EXIT
    socket_or_end() { [ -S "$runtime/$socket" ] || ! kill -0 "$compositor_pid" 2>/dev/null; }
    poll 20 socket_or_end
    [ -S "$runtime/$socket" ] && return 0
    echo "$name: the compositor did not start:" >&2
    tail -5 "$runtime/$name.log" >&2
    exit 1
}

# DISPLAY is unset, so nothing can fall back to X11 unseen. The client keeps
# its settings and record in the runtime directory, so that the game opens as
# at a first start and leaves the user's own alone.
run_client() {
    local socket=$1
    shift
    env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
        XDG_CONFIG_HOME="$runtime/config" XDG_DATA_HOME="$runtime/data" "$@"
}
