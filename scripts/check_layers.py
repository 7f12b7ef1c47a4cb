#!/usr/bin/env python3
"""Fails when a source includes a folder that its layer may not reach.

The layers, lowest first: platform/; common/ and tables/; domain/ (the station's rules that more
than one program needs); the programs (till/, backoffice/, config/, and each folder of support/ and
of tools/). A source includes its own layer and those below it, and never a program but its own.
testing/ is the test support: only test code includes it (a source under a folder named tests,
bench or killtest, or in testing/ itself), and testing/ may include any layer.
"""

import pathlib
import re
import sys

import sourcecheck

LEVELS = {"platform": 0, "common": 1, "tables": 1, "domain": 2}
PROGRAM_LEVEL = 3
# Where the programs live: the folder itself, or each folder in it.
PROGRAM_FOLDERS = {"till": 1, "backoffice": 1, "config": 1, "support": 2, "tools": 2}
TEST_SUPPORT = "testing"
TEST_FOLDERS = {"tests", "bench", "killtest"}
QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def unit_of(relative):
    """(layer name, level) of a path: a program is named by its folder (till, support/clockin);
    None for a path outside every layer."""
    parts = pathlib.PurePosixPath(relative).parts
    if not parts:
        return None
    top = parts[0]
    if top in LEVELS:
        return top, LEVELS[top]
    if top in PROGRAM_FOLDERS:
        depth = PROGRAM_FOLDERS[top]
        return "/".join(parts[:depth]), PROGRAM_LEVEL
    if top == TEST_SUPPORT:
        return TEST_SUPPORT, None
    return None


def is_test_code(relative):
    parts = pathlib.PurePosixPath(relative).parts
    return parts[0] == TEST_SUPPORT or any(part in TEST_FOLDERS for part in parts[:-1])


def include_fault(relative, included):
    """Why `relative` may not include `included`, or None."""
    source = unit_of(relative)
    target = unit_of(included)
    if source is None or target is None:
        return None
    (source_name, source_level), (target_name, target_level) = source, target
    if target_name == TEST_SUPPORT:
        return None if is_test_code(relative) else "only test code includes testing/"
    if source_name == TEST_SUPPORT or source_name == target_name:
        return None
    if target_level == PROGRAM_LEVEL:
        return "a program's folder is its own: no other folder includes it"
    if target_level > source_level:
        return f"{source_name}/ includes nothing above it"
    return None


def faults(root):
    found = []
    for relative, path in sourcecheck.sources(root):
        text = path.read_text(errors="replace")
        for match in QUOTED_INCLUDE.finditer(text):
            why = include_fault(relative, match.group(1))
            if why:
                line = text.count("\n", 0, match.start()) + 1
                found.append(f"{relative}:{line}: includes {match.group(1)}: {why}")
    return found


if __name__ == "__main__":
    sys.exit(sourcecheck.run(__doc__.splitlines()[0], faults))
