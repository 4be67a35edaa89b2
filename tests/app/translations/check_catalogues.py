#!/usr/bin/env python3
"""Checks the game's translation catalogues (.ts files, as lupdate writes them).

    check_catalogues.py [--lupdate LUPDATE --include DIR --sources LIST] CATALOGUE.ts ...

With --lupdate, the catalogues checked are copies refreshed by lupdate from
the sources named one a line in LIST (as the build's update_translations
target would refresh them): a text the sources give tr() that a catalogue
lacks shows as unfinished, one the sources no longer have as vanished.
quorvels_en.ts holds plural forms only (-pluralonly).

Each catalogue must have live messages. Each live message (not vanished or
obsolete) must be finished, every one of
its forms filled in, and keep the source's placeholders: %1 ... %99 in every
translation, and %n in each plural form of a message that has a count. A
desktop entry's keyword list keeps its closing semicolon. Prints one line a
catalogue, then one a fault, and exits 1 when there is any fault.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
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
    if live == 0:
        faults.append(f"{path}: holds no live message")
    return live, faults


def refreshed(paths, lupdate, include, sources_list, folder):
    """Copies of the catalogues in folder, brought up to date with the sources."""
    with open(sources_list, encoding="utf-8") as file:
        sources = [line for line in file.read().splitlines() if line]
    copies = []
    for path in paths:
        copy = os.path.join(folder, os.path.basename(path))
        shutil.copyfile(path, copy)
        options = ["-pluralonly"] if os.path.basename(path) == "quorvels_en.ts" else []
        run = subprocess.run([lupdate, "-silent", "-locations", "none", *options,
                              f"-I{include}", *sources, "-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f"lupdate failed on {path}:\n{run.stdout}{run.stderr}")
        copies.append(copy)
    return copies


def main(arguments):
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate")
    parser.add_argument("--include")
    parser.add_argument("--sources")
    parser.add_argument("catalogues", nargs="+")
    options = parser.parse_args(arguments)
    if not options.lupdate:
        return report(options.catalogues)
    with tempfile.TemporaryDirectory() as folder:
        return report(refreshed(options.catalogues, options.lupdate, options.include,
                                options.sources, folder))


def report(paths):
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
