#!/usr/bin/env python3
"""Checks the game's translation catalogues (.ts files, as lupdate writes them).

    check_catalogues.py CATALOGUE.ts ...

Each live message (not vanished or obsolete) must be finished, every one of
its forms filled in, and keep the source's placeholders: %1 ... %99 in every
translation, and %n in each plural form of a message that has a count. A
desktop entry's keyword list keeps its closing semicolon. Prints one line a
catalogue, then one a fault, and exits 1 when there is any fault.
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d{1,2}|n)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def check(path):
    faults = []
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as error:
        return 0, [f"{path}: cannot be read: {error}"]
    live = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            live += 1
            where = f"{path}: {name}: \"{source[:60]}\""
            if kind == "unfinished":
                faults.append(f"{where} is unfinished")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            wanted = placeholders(source)
            for number, form in enumerate(forms, 1):
                label = f" (form {number})" if len(forms) > 1 else ""
                if not form.strip():
                    faults.append(f"{where}{label} is empty")
                    continue
                found = placeholders(form)
                for missing in sorted(set(wanted) - set(found)):
                    faults.append(f"{where}{label} drops %{missing}")
                for extra in sorted(set(found) - set(wanted)):
                    faults.append(f"{where}{label} adds %{extra}, which the source lacks")
                if source.endswith(";") and name == "DesktopEntry" and not form.endswith(";"):
                    faults.append(f"{where}{label} must end with a semicolon")
    return live, faults


def main(paths):
    if not paths:
        print("usage: check_catalogues.py CATALOGUE.ts ...", file=sys.stderr)
        return 2
    all_faults = []
    for path in paths:
        live, faults = check(path)
        state = "all finished, placeholders kept" if not faults else f"{len(faults)} faults"
        print(f"{path.rsplit('/', 1)[-1]}: {live} messages, {state}")
        all_faults += faults
    for fault in all_faults:
        print(fault)
    return 1 if all_faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
