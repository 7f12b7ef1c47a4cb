#pragma once
// A till that prints receipts into a capture spooler: "Slip" is the receipt printer (an Epson
// TM - U 200 with its cutter on), "DropSlip" the drop printer; the shift's RepRec exists, empty.
// Construct it after the test's station.

#include "till/core/receipt/receiptprinter.h"

#include "common/printer/tests/capturespooler.h"
#include "platform/clock/manualclock.h"
#include "platform/text/currency.h"
#include "platform/text/regionalsettings.h"
#include "testing/prompts/scriptedprompter.h"

#include <string>

namespace qem::till::core::receipt::testing {

class ReceiptRig {
public:
    ReceiptRig();

    // A RepRec row of a receipt not printed yet.
    static void addReceiptRecord(const std::string& invoice, const std::string& time = "08:15:32 AM",
                                 text::Currency total = text::Currency());
    static bool recordedAsPrinted(const std::string& invoice);

    text::ScopedRegionalSettings regional{text::RegionalSettings{}};
    clock::ManualClock clock;
    log::AppErrorLog appErrorLog{clock};
    printer::testing::CaptureSpooler spooler;
    printer::TRAWPrinter RPrn{spooler};
    devices::TfrmCashDraw cashDraw{[](const std::string&) {}};
    devices::DrawerAndCutter drawerAndCutter{RPrn, cashDraw};
    ReprintMarks marks{appErrorLog};
    qem::testing::prompts::ScriptedPrompter prompter;
    ReceiptPrinter printer{RPrn, drawerAndCutter, marks, prompter};
};

}  // namespace qem::till::core::receipt::testing
