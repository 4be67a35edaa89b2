#!/usr/bin/env bash
# Runs a command from a clean clone of the project inside a brand-new minimal
# Debian root, so that a package missing from tools/install-deps.sh, or a
# difference between Debian releases, shows up where a used machine hides it.
#
#     tools/debian-root.sh [-k] [-r ROOT] SUITE [COMMAND...]
#
#   SUITE    bookworm (Debian 12) or trixie (Debian 13)
#   COMMAND  run in the clone, by bash (default: tools/test.sh)
#   -k       keep the root afterwards, with the packages installed; a kept
#            root is used again by the next run (default: removed)
#   -r ROOT  where the root lives (default: /tmp/quorvels-root-SUITE)
#
# As root, on a Debian machine whose apt sources reach Debian's mirror: the
# root is made by debootstrap (variant minbase, with git and ca-certificates)
# from that mirror, with this machine's apt sources and proxy settings, the
# release renamed. /proc, /sys, /dev and a private /dev/shm are mounted in it;
# the committed HEAD of this repository is cloned to /root/project and the
# command runs there with a clean environment (HOME, TERM, LANG=C.UTF-8,
# PATH, CI=true). Everything is unmounted on every exit, failure included.
# Ends with the command's exit code, or 2 when the root cannot be made.
set -u

keep=0 root=""
while getopts "kr:" option; do
    case $option in
        k) keep=1 ;;
        r) root=$OPTARG ;;
        *) sed -n '7,14p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
suite=${1:-}
case $suite in
    bookworm | trixie) shift ;;
    *) echo "debian-root: the suite must be bookworm or trixie" >&2; exit 2 ;;
esac
command=${*:-tools/test.sh}
root=${root:-/tmp/quorvels-root-$suite}
say() { echo "debian-root: $*"; }

[ "$(id -u)" = 0 ] || { say "run as root" >&2; exit 2; }
repository=$(cd "$(dirname "$0")/.." && git rev-parse --show-toplevel) ||
    { say "not inside the project's git repository" >&2; exit 2; }

# This machine's mirror and release, from its apt sources.
sources=()
for file in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list /etc/apt/sources.list; do
    [ -f "$file" ] && sources+=("$file")
done
mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' "${sources[@]}" 2>/dev/null)
[ -n "$mirror" ] || { say "no Debian mirror in this machine's apt sources" >&2; exit 2; }
host_suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$host_suite" ] || { say "/etc/os-release names no release" >&2; exit 2; }

mounts=(proc sys dev dev/pts dev/shm)
unmount() {
    local index
    for ((index = ${#mounts[@]} - 1; index >= 0; index--)); do
        mountpoint -q "$root/${mounts[index]}" && umount -l "$root/${mounts[index]}"
    done
}
# Removed only when nothing is mounted under it any more, and never across
# file systems.
remove() {
    if awk -v prefix="$root/" 'index($2, prefix) == 1 { found = 1 } END { exit !found }' /proc/mounts; then
        say "something is still mounted under $root; left in place" >&2
    else
        rm -rf --one-file-system "$root" "$root.debootstrap.log"
    fi
}
finish() {
    unmount
    [ "$keep" = 1 ] || remove
}
trap finish EXIT
trap 'exit 130' INT TERM

if ! command -v debootstrap >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null ||
        { say "could not install debootstrap" >&2; exit 2; }
fi

if [ ! -x "$root/usr/bin/git" ]; then
    rm -rf --one-file-system "$root"
    mkdir -p "$root"
    say "making a minimal $suite root in $root (log: $root.debootstrap.log)"
    debootstrap --variant=minbase --include=git,ca-certificates "$suite" "$root" "$mirror" \
        >"$root.debootstrap.log" 2>&1 || {
        tail -n 20 "$root.debootstrap.log" >&2
        say "debootstrap failed" >&2
        exit 2
    }
    rm -f "$root/etc/apt/sources.list"
    for file in "${sources[@]}"; do
        sed -E "s/\\b$host_suite(-updates|-security|-backports)?\\b/$suite\\1/g" "$file" \
            >"$root/etc/apt/${file#/etc/apt/}"
    done
    # The machine's own settings to reach the mirror (a proxy), not the files
    # its packages install, which the root has of its own.
    for file in /etc/apt/apt.conf.d/*; do
        grep -qiE 'proxy|Acquire' "$file" 2>/dev/null && ! dpkg -S "$file" >/dev/null 2>&1 &&
            cp "$file" "$root/etc/apt/apt.conf.d/"
    done
fi

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
rm -rf --one-file-system "$root/root/project"
git clone -q --no-hardlinks "$repository" "$root/root/project" ||
    { say "could not clone the project into the root" >&2; exit 2; }

say "running '$command' in a clean clone of $(git -C "$repository" rev-parse --short HEAD) on $suite"
chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-xterm}" LANG=C.UTF-8 CI=true \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd /root/project && $command"
code=$?
say "'$command' ended with code $code"
exit "$code"
