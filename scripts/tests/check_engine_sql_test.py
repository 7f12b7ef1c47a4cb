#!/usr/bin/env python3
"""The check that keeps SQLite inside the table engine's SQLite backend, run on small source trees."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import check_engine_sql as check  # noqa: E402
import sourcetree  # noqa: E402


def faults_in(files):
    return sourcetree.faults_in(check.faults, files)


class SqliteOutsideTheBackend(unittest.TestCase):
    # (what, path, text on the source's second line, rule, what the fault quotes)
    CAUGHT = [
        ("the header", "till/app/x.cpp", "#include <sqlite3.h>", check.C_INTERFACE, "#include <sqlite3.h>"),
        ("the header in quotes", "domain/x.h", '#  include "sqlite3.h"', check.C_INTERFACE, '#  include "sqlite3.h"'),
        ("a call", "till/app/ui/tests/x_test.cpp", "sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);",
         check.C_INTERFACE, "sqlite3_exec"),
        ("a handle", "testing/station/x.h", "sqlite3* handle_ = nullptr;", check.C_INTERFACE, "sqlite3"),
        ("a result code", "till/core/x.cpp", "if (rc != SQLITE_BUSY) return;", check.C_INTERFACE, "SQLITE_BUSY"),
        ("the file's name", "till/setup/x.cpp", 'copy(folder / "tables.sqlite");', check.TABLE_FILE, "tables.sqlite"),
        ("the file in a path", "till/setup/tests/x_test.cpp", 'exists("C:\\\\QemPos\\\\TABLES.SQLITE");',
         check.TABLE_FILE, "TABLES.SQLITE"),
        ("the file's constant", "domain/x.cpp", "folder / db::kDatabaseFileName;", check.TABLE_FILE,
         "kDatabaseFileName"),
        ("rowid", "till/reports/x.cpp", 'q.sql("SELECT rowid, Pump FROM Totes");', check.SQLITE_SQL, "rowid"),
        ("rowid in capitals after a quote", "till/x.cpp", 'run("ORDER BY \\"ROWID\\"");', check.SQLITE_SQL, "ROWID"),
        ("rowid after an escape", "till/x.cpp", 'run("SELECT\\nrowid FROM Totes");', check.SQLITE_SQL, "rowid"),
        ("the hidden rowid", "till/x.cpp", 'run("SELECT _rowid_ FROM Totes");', check.SQLITE_SQL, "_rowid_"),
        ("a pragma", "testing/demo/x.cpp", 'exec("PRAGMA journal_mode=WAL");', check.SQLITE_SQL, "PRAGMA"),
        ("an attach", "till/core/sale/bench/x.cpp", 'prepare("ATTACH DATABASE ? AS ?");', check.SQLITE_SQL, "ATTACH"),
        ("a detach", "till/x.cpp", 'exec("DETACH History");', check.SQLITE_SQL, "DETACH"),
        ("an upsert", "till/x.cpp", 'q.sql("INSERT OR REPLACE INTO Sundry VALUES (?)");', check.SQLITE_SQL,
         "INSERT OR REPLACE"),
        ("an insert that ignores", "till/x.cpp", 'q.sql("INSERT  OR IGNORE INTO Sundry VALUES (?)");',
         check.SQLITE_SQL, "INSERT  OR IGNORE"),
        ("a replace", "till/x.cpp", 'q.sql("REPLACE INTO Sundry VALUES (?)");', check.SQLITE_SQL, "REPLACE INTO"),
        ("a collation", "till/x.cpp", 'q.sql("ORDER BY Name COLLATE NOCASE");', check.SQLITE_SQL, "COLLATE NOCASE"),
        ("the catalogue", "till/x.cpp", 'q.sql("SELECT name FROM sqlite_master");', check.SQLITE_SQL,
         "sqlite_master"),
        ("the catalogue's new name", "till/x.cpp", 'q.sql("SELECT name FROM Sqlite_Schema");', check.SQLITE_SQL,
         "Sqlite_Schema"),
        ("a counter key", "till/x.cpp", 'q.sql("Id INTEGER PRIMARY KEY AUTOINCREMENT");', check.SQLITE_SQL,
         "AUTOINCREMENT"),
        ("a raw literal", "till/x.cpp", 'q.sql(R"sql(SELECT "rowid" FROM T)sql");', check.SQLITE_SQL, "rowid"),
        ("a prefixed literal", "till/x.cpp", 'q.sql(u8"PRAGMA foreign_keys");', check.SQLITE_SQL, "PRAGMA"),
        ("literals joined across lines", "till/x.cpp", 'q.sql("SELECT Name FROM T ORDER BY Name COLLATE "\n'
         '      "NOCASE");', check.SQLITE_SQL, "COLLATE NOCASE"),
        ("a literal after a digit separator", "till/x.cpp", 'f(1\'000, "rowid", 2\'000);', check.SQLITE_SQL, "rowid"),
        ("a test program", "till/accounts/debtors/killtest/x.cpp", 'q.sql("PRAGMA integrity_check");',
         check.SQLITE_SQL, "PRAGMA"),
        ("the engine's front", "platform/db/table.cpp", 'select("SELECT rowid FROM T");', check.SQLITE_SQL, "rowid"),
        ("the engine's internals", "platform/db/detail/x.cpp", "#include <sqlite3.h>", check.C_INTERFACE,
         "#include <sqlite3.h>"),
        ("a file beside the backend's folder", "platform/db/detail/sqlitex.cpp", 'run("COLLATE NOCASE");',
         check.SQLITE_SQL, "COLLATE NOCASE"),
        ("an engine test of every backend", "platform/db/tests/x_test.cpp", 'q.sql("SELECT rowid FROM T");',
         check.SQLITE_SQL, "rowid"),
        ("the engine's test support", "platform/db/tests/backend.h", 'folder / "tables.sqlite";', check.TABLE_FILE,
         "tables.sqlite"),
    ]

    def test_a_dependence_on_sqlite_is_caught_at_its_line_with_its_rule(self):
        for what, path, text, rule, quoted in self.CAUGHT:
            with self.subTest(what):
                found = faults_in({path: "// a source\n" + text + "\n"})
                self.assertEqual(found, [f"{path}:2: {rule} ({' '.join(quoted.split())}); only the engine's SQLite "
                                         "backend may depend on SQLite"])

    def test_sql_in_a_raw_literal_is_placed_on_its_own_line(self):
        text = 'const char* kSql = R"(\n  SELECT Pump\n  FROM Totes\n  ORDER BY rowid)";\nsqlite3_reset(s);\n'
        self.assertEqual([fault.split(" (")[0] for fault in faults_in({"till/x.cpp": text})],
                         [f"till/x.cpp:4: {check.SQLITE_SQL}", f"till/x.cpp:5: {check.C_INTERFACE}"])

    LEFT_ALONE = [
        ("rowid in a comment", "till/x.cpp", "// the engine orders by rowid; ATTACH is its business"),
        ("a block comment", "till/x.h", '/* "tables.sqlite" and sqlite3_open live in the engine */'),
        ("an include commented out", "till/x.cpp", "/*\n#include <sqlite3.h>\n*/"),
        ("an identifier", "till/x.cpp", "const auto position = rowidOf(line) + kRowidth;"),
        ("a longer word", "till/x.cpp", 'caption("Rowidth PRAGMATIC ATTACHED REPLACEMENT");'),
        ("a pragma directive", "till/x.h", "#pragma once"),
        ("a generated directive", "tables/fieldnames/x.cpp", 'out << "#pragma once\\n";'),
        ("English in lower case", "till/x.cpp", 'caption("attach the pole display, then detach the drawer");'),
        ("an autoincrement field", "tables/x.cpp", '"// Every field but an autoincrement one"'),
        ("portable SQL", "till/x.cpp",
         'q.sql("INSERT INTO TempData.\\"Sundry\\" (\\"PluCode\\") VALUES (?1) ON CONFLICT (\\"PluCode\\") DO NOTHING");'),
        ("another database file", "till/x.cpp", 'open("tables.sqlite3x.bak"); open("mytables.sqlite");'),
        ("a quote in a comment", "till/x.cpp", "// it's the \"rowid\"\nint n = 0;"),
        ("a comment marker in a literal", "till/x.cpp", 'note("see // and /*"); // rowid'),
        ("a name like the interface's", "till/x.cpp", "int sqlite3Count = mysqlite3_open();"),
        ("the SQLite backend", "platform/db/detail/sqlite/x.cpp",
         '#include <sqlite3.h>\nsqlite3_exec(db, "PRAGMA x; SELECT rowid", 0, 0, 0); // tables.sqlite'),
        ("the tests of SQLite's storage", "platform/db/tests/sqlitex_test.cpp",
         'std::ofstream(folder / "tables.sqlite"); execute("ROLLBACK; SELECT rowid FROM T");'),
        ("the folder lock of another SQLite program", "platform/db/tests/exclusivefolderlock.cpp",
         "#include <sqlite3.h>\nsqlite3_busy_timeout(raw, 2000);"),
        ("the engine's benchmarks", "platform/db/bench/x.cpp", 'sqlite3_exec(db, "ATTACH DATABASE ? AS ?", 0, 0, 0);'),
        ("a build tree", "build/h/x.cpp", "#include <sqlite3.h>"),
        ("a source of another language", "scripts/x.py", 'sql = "SELECT rowid FROM T"'),
    ]

    def test_sources_that_leave_sqlite_to_the_engine_pass(self):
        for what, path, text in self.LEFT_ALONE:
            with self.subTest(what):
                self.assertEqual(faults_in({path: text + "\n"}), [])


if __name__ == "__main__":
    unittest.main()
