#!/usr/bin/env bash
# Makes the locales that tests run in, into a folder of the run's own, which
# the tests name with LOCPATH: no root needed, and nothing of the machine's own
# locales is used or changed. Each locale is made once, from the definitions
# of Debian's package locales.
# usage: make_locales.sh FOLDER LOCALE... (such as tr_TR.UTF-8)
set -u
folder=$1
shift
[ -d /usr/share/i18n/locales ] || {
    echo "make_locales: no locale definitions: install the Debian package locales" \
         "(tools/install-deps.sh test)" >&2
    exit 1
}
mkdir -p "$folder"
for name; do
    [ -f "$folder/$name/LC_CTYPE" ] && continue
    # -c: Turkish's definition draws warnings from localedef, and a locale
    # with warnings is still written.
    localedef -c -i "${name%%.*}" -f "${name#*.}" "$folder/$name" ||
        [ -f "$folder/$name/LC_CTYPE" ] || { echo "make_locales: could not make $name" >&2; exit 1; }
    echo "make_locales: $name in $folder"
done
