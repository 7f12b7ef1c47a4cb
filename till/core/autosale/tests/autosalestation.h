/*
 * Sets up what the auto-sale tests share: a temporary copy of the demo station, its printer
 * settings, and a chain from print frame to capture spooler that keeps the bytes for checking.
 * Tests derive from the fixture or use it under another name, lay their rows with its helpers, and
 * then read the table or the spooler's jobs.
 */
#pragma once
// The demo station for auto-sale mode: the receipt printer "X on LPT1" behind a capture spooler,
// no feeds after the drop sheet, and the shift's AutoAtt rows a test lays down.

#include "common/printer/rawprinter.h"
#include "common/printer/tests/capturespooler.h"
#include "common/settings/qemposini.h"
#include "domain/printing/printframe.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/text/regionalsettings.h"
#include "tables/fieldnames.h"
#include "testing/demo/demostationcopy.h"
#include "testing/station/tempstation.h"
#include "till/devices/cashdraw.h"
#include "till/devices/drawerandcutter.h"

#include <gtest/gtest.h>

#include <string>

namespace qem::till::core::autosale::testing {

class AutoSaleStation : public ::testing::Test {
protected:
    AutoSaleStation()
    {
        // The demo files are copied before the settings are written, so the values below are the
        // ones that stand.
        qem::testing::demo::copyDemoStation(station.root(), "demo");
        qem::settings::QemPosIniFile till;
        till.write(qem::settings::qempos::Printers::Receipt, "X on LPT1");
        till.write(qem::settings::qempos::Printers::Line4, 0);
        till.write(qem::settings::qempos::Main::TillNumber, "FC  1 - A");
        // Both names are needed: the drop sheet is sent to the part before " on ", the other
        // records to the full name.
        spooler.addPrinter("X");
        spooler.addPrinter("X on LPT1");
    }

    static void addAutoAtt(const std::string& name, double sale, double drop)
    {
        db::Table rows("TempData", "AutoAtt");
        rows.open();
        rows.append();
        rows.fieldByName(field::AutoAtt::name).setAsString(name);
        rows.fieldByName(field::AutoAtt::count).setAsInteger(1);
        rows.fieldByName(field::AutoAtt::Sale).setAsFloat(sale);
        rows.fieldByName(field::AutoAtt::Drop).setAsFloat(drop);
        rows.post();
    }

    static double dropOf(const std::string& name)
    {
        db::Table rows("TempData", "AutoAtt");
        rows.open();
        // An ASSERT can't be used in a function that returns a value, so a missing row is reported
        // here but doesn't stop the test.
        EXPECT_TRUE(rows.findKey({name})) << name;
        return rows.fieldByName(field::AutoAtt::Drop).asFloat();
    }

    // The order of these members matters: each one is built from those above it, from spooler
    // through printer and drawer to frame, and they are destroyed in reverse.
    text::ScopedRegionalSettings regional{text::RegionalSettings{}};
    qem::testing::station::TempStation station;
    qem::printer::testing::CaptureSpooler spooler;
    printer::TRAWPrinter printer{spooler};
    devices::TfrmCashDraw cashDraw{[](const std::string&) {}};
    devices::DrawerAndCutter drawer{printer, cashDraw};
    domain::printing::PrintFrame frame{printer, drawer};
};

}  // namespace qem::till::core::autosale::testing
