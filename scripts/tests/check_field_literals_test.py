#!/usr/bin/env python3
"""The check for field names passed to the engine as text, run on small source trees."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import check_field_literals as check  # noqa: E402
import sourcetree  # noqa: E402


def faults_in(files):
    return sourcetree.faults_in(check.faults, files)


class FieldNamesAsText(unittest.TestCase):
    CAUGHT = [
        ("a field read", "till/core/x.cpp", 'row.fieldByName("Pump").asInteger();', "fieldByName"),
        ("through a pointer", "till/accounts/y.cpp", 'login->fieldByName("Username");', "fieldByName"),
        ("a look-up", "till/app/z.cpp", 'payType.locate("Description", {name});', "locate"),
        ("a look-up on two fields", "till/app/z.cpp", 'login->locate("LoggedIn;Username", {true, name});',
         "locate"),
        ("an order", "till/setup/w.cpp", 'stock.setIndexFieldNames("Group;Plunumber");', "setIndexFieldNames"),
        ("a search", "testing/demo/v.cpp", 'if (auto f = rows.findField("Tag")) {}', "findField"),
        ("a list of fields", "till/reports/u.cpp", 'db::fieldList({"Pump", "Hose"});', "fieldList"),
        ("a test", "till/core/sale/tests/t_test.cpp", 'EXPECT_EQ(t.fieldByName("VAT").asString(), "1");',
         "fieldByName"),
        ("a call over two lines", "till/forecourt/s.cpp", 'table.fieldByName(\n    "Region").asString();',
         "fieldByName"),
    ]

    def test_a_field_named_by_text_is_caught_at_its_line(self):
        for what, path, text, call in self.CAUGHT:
            with self.subTest(what):
                found = faults_in({path: "// a row\n" + text + "\n"})
                self.assertEqual(found, [f"{path}:2: a field name as text in {call}; name it through "
                                         "tables/fieldnames.h"])

    LEFT_ALONE = [
        ("a generated constant", "till/core/x.cpp", "row.fieldByName(field::SaleTemp::Pump).asInteger();"),
        ("a constant from a run", "till/forecourt/y.cpp", "t.fieldByName(numbered::Totalise::MTote(hose));"),
        ("a list of constants", "till/accounts/z.cpp", "login->locate(db::fieldList({f::LoggedIn, f::Username}), k);"),
        ("a table name", "till/app/w.cpp", 'db::Table stock("PermData", "Stock");'),
        ("an index name", "till/app/w.cpp", 'attend.setIndexName("AttName");'),
        ("a settings key", "till/setup/v.cpp", 'file.readString("Interface1", "PumpType");'),
        ("a caption", "till/setup/u.cpp", '{f::Plunumber, "Plunumber", 0, CellFormat::Number},'),
        ("a comment", "till/core/t.h", '// reads fieldByName("Pump") of the stack'),
        ("a comment marker in text", "till/core/s.cpp", 'note("see // fieldByName(\\"Pump\\")");'),
        ("the engine", "platform/db/tests/table_test.cpp", 't.fieldByName("Name").setAsString("x");'),
        ("a layout", "tables/layouts/sale.cpp", 'row.fieldByName("Number");'),
        ("a build tree", "build/dev/generated/x.cpp", 't.fieldByName("Name");'),
    ]

    def test_fields_named_through_constants_and_other_texts_pass(self):
        for what, path, text in self.LEFT_ALONE:
            with self.subTest(what):
                self.assertEqual(faults_in({path: text + "\n"}), [])


if __name__ == "__main__":
    unittest.main()
