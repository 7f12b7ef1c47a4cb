#!/usr/bin/env python3
"""The folder-namespace check, run on small sources."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import check_namespaces as check  # noqa: E402
from sourcetree import faults_in  # noqa: E402


class FolderNamespace(unittest.TestCase):
    CASES = [
        ("platform/db/table.h", "qem::db"),
        ("platform/db/detail/cursor.cpp", "qem::db::detail"),
        ("platform/ui/qt/guard.h", "qem::ui::qt"),
        ("common/tablemodel/ui/picklist.h", "qem::tablemodel"),
        ("tables/layouts/stock.cpp", "qem::tables::layouts"),
        ("tables/fieldnames/tests/numbered_test.cpp", "qem::field"),
        ("testing/simulators/agw/tests/agwsim_test.cpp", "qem::testing::simulators::agw"),
        ("till/core/sale/ui/tests/ring_test.cpp", "qem::till::core::sale"),
        ("till/drivers/agw/driver/agwdriver.cpp", "qem::till::drivers::agw"),
        ("till/shift/close/killtest/child.cpp", "qem::till::shift::close"),
        ("backoffice/stock/ui/stockwindow.cpp", "qem::backoffice::stock"),
    ]

    def test_the_path_gives_the_namespace(self):
        for path, namespace in self.CASES:
            with self.subTest(path):
                self.assertEqual(check.folder_namespace(path), namespace)


class Sources(unittest.TestCase):
    PATH = "till/core/sale/opensale.cpp"
    ACCEPTED = [
        ("its folder's", "namespace qem::till::core::sale {\nvoid f() {}\n}\n"),
        ("one nested in it", "namespace qem::till::core::sale::testing {\nstruct Fixture {};\n}\n"),
        ("a block nested in it", "namespace qem::till::core::sale {\nnamespace detail {\nint x;\n}\n}\n"),
        ("forward declarations of another", "namespace qem::db {\nclass Table;\nenum class Kind : int;\n}\n"
         "namespace qem::till::core::sale {\nint x;\n}\n"),
        ("forward declarations around its block", "namespace qem::till {\nclass Screen;\n"
         "namespace core::sale {\nint x;\n}\n}\n"),
        ("a test printer beside the type it prints", "namespace qem::db {\nvoid PrintTo(const Value& v, std::ostream* out)"
         " { *out << v.text(); }\n}\n"),
        ("a specialisation in std", "namespace std {\ntemplate <> struct hash<int> {};\n}\n"),
        ("only an unnamed namespace", "namespace {\nint x;\n}\n"),
        ("names in comments and texts", "// namespace qem::wrong {\nconst char* t = \"namespace qem::x {\";\n"
         "namespace qem::till::core::sale {\n}\n"),
    ]
    CAUGHT = [
        ("the layer above", "namespace qem::till {\nint x;\n}\n", "qem::till"),
        ("a sibling", "namespace qem::till::core::receipt {\nvoid f();\n}\n", "qem::till::core::receipt"),
        ("the old flat one", "namespace qem {\nclass OpenSale {};\n}\n", "qem"),
        ("a definition around its block", "namespace qem::till {\nint y;\nnamespace core::sale {\n}\n}\n",
         "qem::till"),
        ("a definition beside forward declarations", "namespace qem::db {\nclass Table;\nint rows();\n}\n",
         "qem::db"),
    ]

    def test_sources_in_their_folders_namespace_pass(self):
        for what, text in self.ACCEPTED:
            with self.subTest(what):
                self.assertEqual(check.source_faults(self.PATH, text), [])

    def test_a_source_outside_its_folders_namespace_is_caught_at_its_line(self):
        for what, text, namespace in self.CAUGHT:
            with self.subTest(what):
                found = check.source_faults(self.PATH, "#include <x>\n" + text)
                self.assertEqual(found, [f"{self.PATH}:2: namespace {namespace}; this folder's is qem::till::core::sale"])

    def test_a_tree_is_walked_without_build_folders(self):
        flat = "namespace qem {\nint x;\n}\n"
        found = faults_in(check.faults, {"till/app/a.cpp": flat, "build/dev/till/app/b.cpp": flat})
        self.assertEqual(found, ["till/app/a.cpp:1: namespace qem; this folder's is qem::till::app"])

if __name__ == "__main__":
    unittest.main()
