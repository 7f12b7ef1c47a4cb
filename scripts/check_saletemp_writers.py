#!/usr/bin/env python3
"""Fails when a source of the suite other than the open sale's table names TempData SaleTemp.

The open sale's lines are appended, changed and removed only through SaleTempTable
(till/core/sale/saletemptable.h), the one source that names the table. A few others name it
without touching its rows; they are listed below with what they do. Tests, test programs and
benchmarks lay out and inspect tables as another program would, and are not looked at.
"""

import re
import sys

import sourcecheck

WRITER = "till/core/sale/saletemptable.cpp"

# Sources that name the table and never change its rows.
NAMES_WITHOUT_WRITING = {
    "till/app/mainscreencore.cpp": "keeps the table open under the sale grid",
    "till/app/tablechecks.cpp": "creates the table when it is missing and counts its fields",
    "till/setup/shiftend.cpp": "counts the open lines before a shift ends",
}
# The layouts and the table creators.
STRUCTURE_FOLDER = "tables"

SKIPPED_FOLDERS = {"tests", "killtest", "bench"}

STRING_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
SQL_NAMING_TABLE = re.compile(r'\b(?:from|into|update|join|table)\s+(?:\w+\.)?"?saletemp\b', re.IGNORECASE)


def names_table(literal):
    text = literal.replace('\\"', '"')
    return text.strip().lower() == "saletemp" or SQL_NAMING_TABLE.search(text) is not None


def lines_naming_table(source):
    return [number for number, line in enumerate(source.splitlines(), start=1)
            if any(names_table(m.group(1)) for m in STRING_LITERAL.finditer(line))]


def program_sources(root):
    return ((relative, path) for relative, path in sourcecheck.sources(root, skipped_folders=SKIPPED_FOLDERS)
            if not path.stem.endswith("_test"))


def faults(root):
    found = []
    writer_names_table = False
    for relative, path in program_sources(root):
        lines = lines_naming_table(path.read_text(encoding="utf-8", errors="replace"))
        if relative == WRITER:
            writer_names_table = bool(lines)
            continue
        if relative in NAMES_WITHOUT_WRITING or relative.startswith(STRUCTURE_FOLDER + "/"):
            continue
        found += [f"{relative}:{line}: names SaleTemp; the open sale's lines change only through "
                  "SaleTempTable (till/core/sale/saletemptable.h)" for line in lines]
    if not writer_names_table:
        found.append(f"{WRITER} does not name SaleTemp: the check is not looking at the open sale's table")
    return found


if __name__ == "__main__":
    sys.exit(sourcecheck.run(__doc__.splitlines()[0], faults))
