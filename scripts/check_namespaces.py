#!/usr/bin/env python3
"""Fails when a source's namespace is not the one its folder gives.

A folder's namespace is `qem` followed by the folders of its path, where the layers platform/ and
common/ add no level (their modules sit directly under qem: platform/db is qem::db) and the
folders that hold a part of the folder above (its windows, tests, benchmarks, kill tests, test
programs, a maker's driver or reader) add none either: till/core/sale/ui is qem::till::core::sale.
What a source defines sits in its folder's namespace or in one nested in it (a test's `testing`,
a module's `detail`). Forward declarations may name any namespace, and blocks outside qem (a
specialisation in std) are not looked at, nor are the test printers (`PrintTo`) that GoogleTest finds
in the namespace of the type they print. One folder names its namespace otherwise: tables/fieldnames
makes the field names, and they and it are qem::field, as short as the code that names fields needs.
"""

import pathlib
import re
import sys

import sourcecheck

LAYERS = {"platform", "common"}
PART_FOLDERS = {"tests", "ui", "bench", "killtest", "traffic", "driver", "reader", "readers"}
NAMED_OTHERWISE = {"tables/fieldnames": "qem::field"}

COMMENT_OR_LITERAL = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'',
                                re.DOTALL)
PREPROCESSOR_LINE = re.compile(r'^[ \t]*#(?:[^\n]*\\\n)*[^\n]*', re.MULTILINE)
NAMESPACE_OPEN = re.compile(r'\bnamespace\s+([A-Za-z_][\w:]*)?\s*\{')
TEST_PRINTER = re.compile(r'\bvoid\s+PrintTo\s*\([^;{}]*\)\s*(?:;|\{(?:[^{}]|\{[^{}]*\})*\})')
FORWARD_DECLARATION = re.compile(
    r'\s*(?:template\s*<[^;{}]*>\s*)?(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+\w+(?:\s*:\s*[\w:]+)?\s*;')


def folder_namespace(relative):
    for folder, namespace in NAMED_OTHERWISE.items():
        if relative.startswith(folder + "/"):
            return namespace
    parts = pathlib.PurePosixPath(relative).parent.parts
    if parts and parts[0] in LAYERS:
        parts = parts[1:]
    kept = [part for index, part in enumerate(parts) if index == 0 or part not in PART_FOLDERS]
    return "::".join(["qem", *kept])


def code_only(text):
    """The text with comments, literals and preprocessor lines blanked, line breaks kept."""
    blank = lambda match: re.sub(r'[^\n]', ' ', match.group(0))
    return PREPROCESSOR_LINE.sub(blank, COMMENT_OR_LITERAL.sub(blank, text))


def named_blocks(code):
    """(namespace, offset, body) of each named namespace block directly in `code`, and `code` with
    those blocks cut out; what an unnamed namespace holds is not looked at."""
    blocks = []
    rest = []
    depth = 0
    position = 0
    while position < len(code):
        opening = NAMESPACE_OPEN.search(code, position)
        candidates = [p for p in (code.find("{", position), code.find("}", position)) if p != -1]
        if not candidates:
            break
        next_brace = min(candidates)
        if opening and opening.end() - 1 == next_brace and depth == 0:
            end = matching_brace(code, next_brace)
            rest.append(code[position:opening.start()])
            if opening.group(1):
                blocks.append((opening.group(1), opening.start(), code[next_brace + 1:end]))
            position = end + 1
            continue
        depth += 1 if code[next_brace] == "{" else -1
        rest.append(code[position:next_brace + 1])
        position = next_brace + 1
    rest.append(code[position:])
    return blocks, "".join(rest)


def matching_brace(code, opening):
    depth = 0
    for index in range(opening, len(code)):
        if code[index] == "{":
            depth += 1
        elif code[index] == "}":
            depth -= 1
            if depth == 0:
                return index
    return len(code)


def declares_nothing_but_classes(code):
    """True when `code` holds nothing but forward declarations of classes and test printers."""
    return not FORWARD_DECLARATION.sub(" ", TEST_PRINTER.sub(" ", code)).strip()


def within(namespace, expected):
    return namespace == expected or namespace.startswith(expected + "::")


def block_faults(namespace, offset, body, expected, code):
    """A block outside the folder's namespace may only forward-declare, or hold blocks that are."""
    if within(namespace, expected) or not within(namespace, "qem") and not within("qem", namespace):
        return []
    nested, own = named_blocks(body)
    faults = []
    if not declares_nothing_but_classes(own):
        faults.append((code.count("\n", 0, offset) + 1, namespace))
    body_start = code.index("{", offset) + 1
    for name, inner_offset, inner_body in nested:
        faults += block_faults(f"{namespace}::{name}", body_start + inner_offset, inner_body, expected, code)
    return faults


def source_faults(relative, text):
    expected = folder_namespace(relative)
    code = code_only(text)
    faults = []
    for namespace, offset, body in named_blocks(code)[0]:
        faults += block_faults(namespace, offset, body, expected, code)
    return [f"{relative}:{line}: namespace {namespace}; this folder's is {expected}" for line, namespace in faults]


def faults(root):
    found = []
    for relative, path in sourcecheck.sources(root):
        found += source_faults(relative, path.read_text(encoding="utf-8", errors="replace"))
    return found


if __name__ == "__main__":
    sys.exit(sourcecheck.run(__doc__.splitlines()[0], faults))
