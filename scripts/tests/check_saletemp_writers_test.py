#!/usr/bin/env python3
"""The one-writer check of the open sale's table, run on small source trees."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import check_saletemp_writers as check  # noqa: E402
import sourcetree  # noqa: E402

WRITER_SOURCE = 'constexpr const char* kOpenSaleTable = "SaleTemp";\n'


def faults_in(files):
    return sourcetree.faults_in(check.faults, {check.WRITER: WRITER_SOURCE, **files})


class OtherWriters(unittest.TestCase):
    CAUGHT = [
        ("a cursor on the table", "till/core/x.cpp", 'db::Table saleTemp("TempData", "SaleTemp");\nsaleTemp.append();'),
        ("another spelling", "till/app/y.cpp", 'db::Database::fromAlias("TempData").emptyTable("saletemp");'),
        ("a constant of the name", "till/forecourt/z.h", 'inline constexpr const char* kLines = "SaleTemp";'),
        ("a statement", "backoffice/w.cpp", 'run("DELETE FROM TempData.\\"SaleTemp\\" WHERE \\"Number\\" = ?");'),
        ("a statement without quotes", "till/v.cpp", 'run("update SaleTemp set Attendant = ?");'),
    ]

    def test_a_source_that_names_the_table_is_caught_at_its_line(self):
        for what, path, text in self.CAUGHT:
            with self.subTest(what):
                found = faults_in({path: "// the open sale\n" + text + "\n"})
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(path + ":2: names SaleTemp"), found)

    LEFT_ALONE = [
        ("a field constant", "till/core/x.cpp", "set(field::SaleTemp::Attendant, name);"),
        ("a caption", "till/shift/close/newshift.cpp", '{"Creating New SaleTemp Files...", {CreateSaleTemp}},'),
        ("a lock file", "till/app/startupupkeep.cpp", '"SaleMast.PX", "SaleTemp.PX"'),
        ("a comment", "till/core/x.h", "// Lines of TempData SaleTemp, from SaleTemp."),
        ("a listed reader", "till/app/mainscreencore.cpp", 'db::Table("TempData", "SaleTemp")'),
        ("a table creator", "tables/files.cpp", 'createTable(Folder::TempData, "SaleTemp");'),
        ("a test", "till/core/sale/tests/opensale_test.cpp", 'db::Table t("TempData", "SaleTemp");'),
        ("a test program", "till/accounts/debtors/killtest/child.cpp", 'db::Table t("TempData", "SaleTemp");'),
        ("a test beside its code", "till/app/tests/fuelroad/fuelroad_test.cpp", 'rows("TempData", "SaleTemp")'),
        ("a benchmark", "till/core/sale/bench/plainsale.cpp", '"DELETE FROM TempData.\\"SaleTemp\\""'),
        ("a build tree", "build/dev/generated/x.h", 'db::Table t("TempData", "SaleTemp");'),
    ]

    def test_sources_that_do_not_write_the_table_pass(self):
        for what, path, text in self.LEFT_ALONE:
            with self.subTest(what):
                self.assertEqual(faults_in({path: text + "\n"}), [])


class TheWriter(unittest.TestCase):
    def test_a_writer_that_no_longer_names_the_table_fails_the_check(self):
        found = faults_in({check.WRITER: "// moved elsewhere\n"})
        self.assertEqual(len(found), 1, found)
        self.assertIn("does not name SaleTemp", found[0])


if __name__ == "__main__":
    unittest.main()
