#pragma once
// The demo station with a shift's money in the drawer, for the cash office's tests: scripted
// prompts, a capture spooler behind the slip printer, recorded sounds and a manual clock.

#include "common/printer/rawprinter.h"
#include "common/printer/tests/capturespooler.h"
#include "platform/clock/manualclock.h"
#include "platform/db/value.h"
#include "platform/log/errorlog.h"
#include "platform/text/regionalsettings.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tablerows.h"
#include "testing/station/tempstation.h"
#include "till/core/sale/tests/salestation.h"
#include "till/devices/cashdraw.h"
#include "till/devices/drawerandcutter.h"
#include "till/shift/cash/cashofficeservices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::till::shift::cash::testing {

using core::sale::testing::money;

// The shift's pay types the tests start from: Cash 2,000.00 less 550.00 dropped, Card (no drawer
// money), Cheque 250.00, and the site's "Voucher" 50.00 with drawer money: 1,500.00 in the drawer.
void seedShiftPayTypes();

struct PayTypeMoney {
    text::Currency amount;
    text::Currency drop;
    bool operator==(const PayTypeMoney&) const = default;
};
PayTypeMoney payTypeMoney(int position);

using qem::testing::station::tableRows;

class CashStationTest : public ::testing::Test {
protected:
    CashStationTest();

    // [Main] ShowMoney and ShowAllMoney.
    static void setModes(bool showMoney, bool counting);
    std::string errorLog() const;

    text::ScopedRegionalSettings regional{text::RegionalSettings{}};
    qem::testing::station::TempStation station;
    clock::ManualClock clock{clock::makeLocalDateTime({2026, 3, 1, 14, 5, 9, 0})};
    qem::testing::prompts::ScriptedPrompter prompter;
    core::sale::testing::SwitchablePrompter prompts{prompter};
    qem::printer::testing::CaptureSpooler spooler;
    log::ErrorLog log{clock};
    printer::TRAWPrinter printer{spooler};
    devices::TfrmCashDraw cashDraw{[](const std::string&) {}};
    devices::DrawerAndCutter drawer{printer, cashDraw};
    std::vector<int> sounds;
    CashOfficeServices services{prompts, clock, log, printer, drawer, [this](int event) { sounds.push_back(event); }};
    MainScreenView view{"7", "MANAGER"};
};

}  // namespace qem::till::shift::cash::testing
