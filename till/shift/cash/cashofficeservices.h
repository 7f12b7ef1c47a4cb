#pragma once
// What the cash drop and payout need from the till: the cashier's prompts, the clock, the log,
// the main screen's slip printer with its drawer and cutter, and the sound events.

#include "common/printer/rawprinter.h"
#include "platform/clock/clock.h"
#include "platform/log/errorlog.h"
#include "platform/ui/prompter.h"
#include "till/devices/drawerandcutter.h"

#include <functional>
#include <string>

namespace qem::till::shift::cash {

struct CashOfficeServices {
    ui::Prompter& prompter;
    const clock::Clock& clock;
    const log::ErrorLog& errorLog;
    printer::TRAWPrinter& printer;
    devices::DrawerAndCutter& drawer;
    std::function<void(int event)> signalSound;
};

// The main screen as the cashier sees it when the window opens.
struct MainScreenView {
    std::string shiftNumber;  // lblShiftNumber
    std::string cashierName;  // Label8
};

}  // namespace qem::till::shift::cash
