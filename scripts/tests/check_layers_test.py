#!/usr/bin/env python3
"""The layer check, run on single includes and on a small tree."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import check_layers as check  # noqa: E402
from sourcetree import faults_in  # noqa: E402


class Includes(unittest.TestCase):
    ALLOWED = [
        ("till/core/sale/opensale.cpp", "platform/db/table.h"),
        ("till/core/sale/opensale.cpp", "domain/accounts/ledger.h"),
        ("till/core/sale/opensale.cpp", "till/core/settings/tillsettings.h"),
        ("domain/accounts/ledger.cpp", "tables/fieldnames.h"),
        ("domain/accounts/ledger.cpp", "common/printer/rawprinter.h"),
        ("tables/create.cpp", "platform/db/database.h"),
        ("common/tablemodel/ui/tests/picklist_test.cpp", "tables/names.h"),
        ("support/clockin/clockin.cpp", "support/clockin/tagread.h"),
        ("till/core/sale/tests/opensale_test.cpp", "testing/station/tempstation.h"),
        ("till/core/sale/bench/salebench.cpp", "testing/station/tempstation.h"),
        ("till/shift/close/killtest/child.cpp", "testing/process/killablechild.h"),
        ("till/app/tests/fuelroad/fixture.cpp", "testing/pty/ptyport.h"),
        ("testing/simulators/mpitag/mpireader.cpp", "till/drivers/tagreaders/mpiframes.h"),
        ("till/core/sale/opensale.cpp", "gtest/gtest.h"),
    ]
    REFUSED = [
        ("backoffice/stock/stockitem.cpp", "till/core/sale/opensale.h"),
        ("till/core/sale/opensale.cpp", "backoffice/stock/stockitem.h"),
        ("support/clockin/clockin.cpp", "support/gaugewatch/gauge.h"),
        ("till/core/sale/tests/opensale_test.cpp", "config/pumps/pumpconf.h"),
        ("domain/accounts/ledger.cpp", "till/accounts/ledger/ledger.h"),
        ("platform/db/table.cpp", "tables/fieldnames.h"),
        ("platform/db/table.cpp", "common/comm/tcomm.h"),
        ("common/printer/rawprinter.cpp", "domain/printing/printframe.h"),
        ("tables/create.cpp", "till/core/sale/opensale.h"),
        ("till/app/fuelroad/fixture.cpp", "testing/pty/ptyport.h"),
        ("till/core/sale/opensale.cpp", "testing/station/tempstation.h"),
        ("domain/accounts/ledger.cpp", "testing/station/tempstation.h"),
    ]

    def test_a_source_reaches_its_own_layer_and_those_below(self):
        for source, included in self.ALLOWED:
            with self.subTest(source=source, included=included):
                self.assertIsNone(check.include_fault(source, included))

    def test_a_source_never_reaches_above_it_or_into_another_program(self):
        for source, included in self.REFUSED:
            with self.subTest(source=source, included=included):
                self.assertIsNotNone(check.include_fault(source, included))


class Tree(unittest.TestCase):
    def test_a_planted_include_of_one_program_from_another_is_found_with_its_line(self):
        found = faults_in(check.faults, {
            "till/core/sale/opensale.cpp": '#include "till/core/sale/opensale.h"\n#include <vector>\n',
            "backoffice/stock/stockitem.cpp": '// stock\n#include "platform/db/table.h"\n'
                                              '  #  include "till/core/sale/opensale.h"\n',
        })
        self.assertEqual(len(found), 1)
        self.assertTrue(found[0].startswith("backoffice/stock/stockitem.cpp:3: includes till/core/sale/opensale.h"))


if __name__ == "__main__":
    unittest.main()
