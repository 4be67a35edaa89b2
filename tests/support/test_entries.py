#!/usr/bin/env python3
"""Checks the suite's own CTest entries, as CTest lists them for a build.

    test_entries.py CTEST BUILD_DIR filters   every pattern of every GoogleTest filter
                                              a CTest entry gives (--gtest_filter=,
                                              GTEST_FILTER=) selects at least one test
                                              of its program
    test_entries.py CTEST BUILD_DIR names     every entry's name is the same from build
                                              to build: printable, no spaces, no value
                                              GoogleTest prints for a parameter (whose
                                              bytes may hold addresses)

A filter that matches nothing passes without a word in GoogleTest, so a test
renamed under an entry that filters for its old name would hide it.
"""
import json
import os
import re
import subprocess
import sys

ctest, build_dir, mode = sys.argv[1:4]
listing = subprocess.run([ctest, "--test-dir", build_dir, "--show-only=json-v1"],
                         check=True, capture_output=True, text=True).stdout
tests = json.loads(listing)["tests"]
if not tests:
    sys.exit(f"test_entries: CTest lists no tests in {build_dir}")
build_dir = os.path.realpath(build_dir)


def is_program_of_the_build(path):
    if not os.path.isfile(path) or not os.access(path, os.X_OK):
        return False
    if not os.path.realpath(path).startswith(build_dir + os.sep):
        return False
    with open(path, "rb") as file:
        return file.read(4) == b"\x7fELF"


def environment_of(test):
    for prop in test.get("properties", []):
        if prop["name"] == "ENVIRONMENT":
            return dict(entry.split("=", 1) for entry in prop["value"])
    return {}


def filters_of(test):
    command = test.get("command", [])
    found = [arg.split("=", 1)[1] for arg in command if arg.startswith("--gtest_filter=")]
    if "GTEST_FILTER" in environment_of(test):
        found.append(environment_of(test)["GTEST_FILTER"])
    return found


listings = {}


def cases_of(program):
    """Every case the GoogleTest program holds, as Suite.Case, listed once."""
    if program not in listings:
        environment = dict(os.environ)
        environment.pop("GTEST_FILTER", None)
        listed = subprocess.run([program, "--gtest_list_tests"], capture_output=True, text=True,
                                env=environment)
        cases, suite = [], ""
        for line in listed.stdout.splitlines():
            if not line.strip():
                continue
            if not line.startswith(" "):
                suite = line.split("#")[0].strip()
            else:
                cases.append(suite + line.split("#")[0].strip())
        listings[program] = cases if listed.returncode == 0 else []
    return listings[program]


def check_filters():
    faults = []
    checked = 0
    for test in tests:
        filters = filters_of(test)
        if not filters:
            continue
        programs = [arg for arg in test.get("command", []) if is_program_of_the_build(arg)]
        if not programs:
            faults.append(f"{test['name']}: filters {filters}, but runs no GoogleTest program "
                          "of this build")
            continue
        cases = cases_of(programs[-1])
        # Each pattern of "A.*:B.c-C.d" on its own: one stale name among live ones
        # would select nothing and still let the others pass. GoogleTest's
        # patterns know * and ? alone.
        patterns = [pattern for whole in filters
                    for pattern in whole.split("-", 1)[0].split(":") if pattern]
        for pattern in patterns:
            checked += 1
            wanted = re.compile(re.escape(pattern).replace(r"\*", ".*").replace(r"\?", "."))
            if not any(wanted.fullmatch(case) for case in cases):
                faults.append(f"{test['name']}: --gtest_filter={pattern} selects no test "
                              f"of {os.path.basename(programs[-1])}")
    print(f"test_entries: {checked} filter patterns checked")
    return faults


# What a name may hold: letters, digits and the punctuation of GoogleTest's and
# our own names (suite/instance, case/parameter name, <type>, -case, .OnZink).
stable_name = re.compile(r"[A-Za-z0-9_.:/<>+-]+")


def check_names():
    faults = [f"'{test['name']}': not a stable name" for test in tests
              if not stable_name.fullmatch(test["name"])]
    print(f"test_entries: {len(tests)} names checked")
    return faults


faults = {"filters": check_filters, "names": check_names}[mode]()
for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
