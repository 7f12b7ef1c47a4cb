#!/usr/bin/env python3
"""Fails when a source of the suite passes a field's name to the engine as a string literal.

A field is named through the constants generated from the table layouts (tables/fieldnames.h),
so a name the layout lacks fails the build. This check keeps the engine's field calls on them:
fieldByName, findField, locate, setIndexFieldNames and db::fieldList. The engine itself and its
tests lay out tables of their own (platform/), and the layouts are where the names come from
(tables/); neither is looked at.
"""

import re
import sys

import sourcecheck

SKIPPED_TOP_FOLDERS = {"platform", "tables"}

FIELD_CALL_WITH_LITERAL = re.compile(
    r'(?:\.|->)\s*(fieldByName|findField|locate|setIndexFieldNames)\s*\(\s*"'
    r'|\b(fieldList)\s*\(\s*\{\s*"')
# A comment, or a literal kept whole so that a comment marker inside it is not taken for one.
COMMENT_OR_LITERAL = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'', re.DOTALL)


def without_comments(source):
    def blank(match):
        text = match.group(0)
        return text if text[0] in "\"'" else re.sub(r"[^\n]", " ", text)
    return COMMENT_OR_LITERAL.sub(blank, source)


def literal_field_calls(source):
    code = without_comments(source)
    return [(code.count("\n", 0, match.start()) + 1, match.group(1) or match.group(2))
            for match in FIELD_CALL_WITH_LITERAL.finditer(code)]


def faults(root):
    return [f"{relative}:{line}: a field name as text in {call}; name it through tables/fieldnames.h"
            for relative, path in sourcecheck.sources(root, skipped_top_folders=SKIPPED_TOP_FOLDERS)
            for line, call in literal_field_calls(path.read_text(encoding="utf-8", errors="replace"))]


if __name__ == "__main__":
    sys.exit(sourcecheck.run(__doc__.splitlines()[0], faults))
