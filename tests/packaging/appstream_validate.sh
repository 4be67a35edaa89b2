#!/usr/bin/env bash
# Runs AppStream's validator as strictly as it goes (--strict --pedantic: even
# an informational remark fails) on the metainfo file, or on an installed tree
# with its desktop entry. The remarks below, and no other, are accepted, each
# for the reason written above it.
# usage: appstream_validate.sh validate METAINFO_FILE
#        appstream_validate.sh validate-tree ROOT
set -euo pipefail

accepted=(
    # The game has no homepage, and an address made up to please the validator
    # would lead players nowhere. AppStream 1.0 (Debian 13) warns that the
    # metainfo has no <url type="homepage">; AppStream lets this one warning be
    # overridden for a component that has no homepage.
    'W: com\.orvistane\.quorvels:~: url-homepage-missing'
    # AppStream 0.16 (Debian 12) does not know the <developer> element yet,
    # which 1.0 requires in place of <developer_name>, and notes it as
    # information only (it passes without --strict).
    'I: com\.orvistane\.quorvels:[0-9]+: unknown-tag developer'
)

fail() { echo "appstream_validate: $*" >&2; exit 1; }
case "$#:${1:-}" in
    2:validate | 2:validate-tree) ;;
    *) fail "usage: appstream_validate.sh validate FILE | validate-tree ROOT" ;;
esac

code=0
output=$(appstreamcli "$1" --no-net --strict --pedantic "$2" 2>&1) || code=$?
echo "$output"
[ "$code" -eq 0 ] && exit 0

# Each remark is a line "E: ", "W: ", "I: " or "P: " (pedantic, which --strict
# lets pass), indented under its file's name by validate-tree.
remarks=$(sed -nE 's/^ *([EWI]: )/\1/p' <<<"$output")
[ -n "$remarks" ] || fail "appstreamcli $1 failed with code $code and no remark to weigh"
unaccepted=$(grep -vxE -f <(printf '%s\n' "${accepted[@]}") <<<"$remarks" || true)
[ -z "$unaccepted" ] || fail "appstreamcli $1 $2: not accepted:"$'\n'"$unaccepted"
echo "appstream_validate: only the accepted remarks above, each explained in $0"
