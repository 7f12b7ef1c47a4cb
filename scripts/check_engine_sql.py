#!/usr/bin/env python3
"""Fails when a source outside the table engine's SQLite backend depends on SQLite.

The engine (platform/db) keeps a folder's tables in one SQLite file today, and another backend
is to follow; so no source but the SQLite backend may
- include SQLite's header or use its C interface (sqlite3_..., SQLITE_...);
- name the engine's table file ("tables.sqlite", db::kDatabaseFileName): copies, backups and
  checks of a folder go through the engine;
- write SQL that only SQLite understands in a string literal: rowid, PRAGMA, ATTACH, DETACH,
  INSERT OR REPLACE/IGNORE, REPLACE INTO, COLLATE NOCASE, sqlite_master, sqlite_schema,
  AUTOINCREMENT. The suite writes SQL keywords in capitals, and the lower-case words (attach,
  detach, autoincrement) are English in captions and generated comments, so only the capitals
  count; rowid and the catalogue names count in any case. Comments and identifiers are not SQL.
The SQLite backend (platform/db/detail/sqlite), the engine's benchmarks (the plain-SQLite floor
that the sale benchmark measures the engine against lives in platform/db/bench) and the engine's
tests of SQLite's own storage (platform/db/tests/sqlite*, and the folder lock held by another
SQLite program) are not looked at; the rest of the engine talks to its backend through
interfaces, and is.
"""

import bisect
import re
import sys

import sourcecheck

SQLITE_BACKEND = re.compile(r"platform/db/(?:detail/sqlite/|bench/|tests/(?:sqlite|exclusivefolderlock\.))")

C_INTERFACE = "uses SQLite's C interface"
TABLE_FILE = "names the engine's table file"
SQLITE_SQL = "writes SQL only SQLite understands"

# Comments and literals in the order they appear, so that a quote in a comment or a comment
# marker in a literal is not taken for one.
TOKEN = re.compile(r'''
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?:u8|[uUL])?R"(?P<delimiter>[^()\\\s"]{0,16})\((?P<raw>.*?)\)(?P=delimiter)"
  | (?:u8|[uUL])?"(?P<text>(?:[^"\\\n]|\\.)*)"
  | (?<!\w)(?:u8|[uUL])?'(?:[^'\\\n]|\\.)*'
''', re.DOTALL | re.VERBOSE)
ESCAPE = re.compile(r"\\.")
BETWEEN_LITERALS = re.compile(r"\s*")

SQLITE_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"](?:[^<>"\n]*/)?sqlite3(?:ext)?\.h[>"]', re.MULTILINE)
C_INTERFACE_NAME = re.compile(r"\b(?:sqlite3|sqlite3_\w+|SQLITE_\w+)\b")
TABLE_FILE_CONSTANT = re.compile(r"\bkDatabaseFileName\b")
TABLE_FILE_NAME = re.compile(r"\btables\.sqlite\b", re.IGNORECASE)
SQLITE_ONLY_SQL = re.compile(
    r"\b(?i:_rowid_|rowid|sqlite_master|sqlite_schema)\b"
    r"|\b(?:PRAGMA|ATTACH|DETACH|AUTOINCREMENT|REPLACE\s+INTO|INSERT\s+OR\s+(?:REPLACE|IGNORE)|COLLATE\s+NOCASE)\b")


class Source:
    """A source split into its code (comments and literals blanked, offsets kept) and the text of
    its literals, adjacent ones joined as the compiler joins them."""

    def __init__(self, text):
        self.text = text
        self.line_starts = [0] + [m.end() for m in re.finditer(r"\n", text)]
        code = []
        self.literals = []  # (text, offsets in the source of each of its characters)
        position = 0
        previous_end = None
        for token in TOKEN.finditer(text):
            code.append(text[position:token.start()])
            code.append(re.sub(r"[^\n]", " ", token.group(0)))
            position = token.end()
            body = "raw" if token.group("raw") is not None else "text" if token.group("text") is not None else None
            if body is None:
                continue
            start = token.start(body)
            # Escapes are blanked in place, so "\nrowid" reads as a word after a space.
            content = token.group(body) if body == "raw" else ESCAPE.sub("  ", token.group(body))
            offsets = list(range(start, start + len(content)))
            joined = previous_end is not None and BETWEEN_LITERALS.fullmatch(text, previous_end, token.start())
            if joined:
                last_text, last_offsets = self.literals.pop()
                content, offsets = last_text + content, last_offsets + offsets
            self.literals.append((content, offsets))
            previous_end = token.end()
        code.append(text[position:])
        self.code = "".join(code)
        self.without_comments = TOKEN.sub(
            lambda m: re.sub(r"[^\n]", " ", m.group(0)) if m.group("comment") else m.group(0), text)

    def line(self, offset):
        return bisect.bisect_right(self.line_starts, offset)

    def literal_matches(self, pattern):
        """(line, matched text) of each match of `pattern` inside a literal."""
        return [(self.line(offsets[m.start()]), m.group(0))
                for content, offsets in self.literals for m in pattern.finditer(content)]

    def code_matches(self, pattern, text=None):
        return [(self.line(m.start()), m.group(0)) for m in pattern.finditer(self.code if text is None else text)]


def source_faults(relative, text):
    """(line, rule, what) of each dependence on SQLite in one source."""
    source = Source(text)
    found = [(line, C_INTERFACE, what) for line, what in
             source.code_matches(SQLITE_INCLUDE, source.without_comments) + source.code_matches(C_INTERFACE_NAME)]
    found += [(line, TABLE_FILE, what) for line, what in
              source.code_matches(TABLE_FILE_CONSTANT) + source.literal_matches(TABLE_FILE_NAME)]
    found += [(line, SQLITE_SQL, what) for line, what in source.literal_matches(SQLITE_ONLY_SQL)]
    # One fault per rule and line: an include names sqlite3 twice over.
    first = {}
    for line, rule, what in found:
        first.setdefault((line, rule), what)
    return sorted((line, rule, what) for (line, rule), what in first.items())


def faults(root):
    return [f"{relative}:{line}: {rule} ({' '.join(what.split())}); only the engine's SQLite backend may depend on "
            "SQLite"
            for relative, path in sourcecheck.sources(root) if not SQLITE_BACKEND.match(relative)
            for line, rule, what in source_faults(relative, path.read_text(encoding="utf-8", errors="replace"))]


if __name__ == "__main__":
    sys.exit(sourcecheck.run(__doc__.splitlines()[0], faults))
