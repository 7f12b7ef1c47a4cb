#pragma once
// What the account windows' work needs of the rest of the till: the open sale and its ring-off,
// the prompts, the clock, the spooler, the settings read at start-up, and a few actions of the
// main screen.

#include "common/printer/rawspooler.h"
#include "platform/clock/clock.h"
#include "platform/ui/prompter.h"
#include "till/core/payment/salepayment.h"
#include "till/core/sale/opensale.h"
#include "till/core/settings/tillsettings.h"
#include "till/devices/drawerandcutter.h"
#include "till/devices/soundevents.h"

#include <functional>
#include <string>

namespace qem::till::accounts::debtors {

struct AccountDesk {
    core::sale::OpenSale& sale;
    core::payment::SalePayment& payment;
    ui::Prompter& prompter;
    clock::Clock& clock;
    printer::RawSpooler& spooler;
    // The receipt printer's drawer and cut codes.
    devices::DrawerAndCutter& drawer;
    const core::settings::TillSettings& settings;
    // TillActivePeriod: the period the till read at its start.
    int TillActivePeriod = 0;
    // TMainScreen.GetActivePeriod: the company record's period, read now.
    std::function<int()> GetActivePeriod;
    // The cashier the main screen shows.
    std::function<std::string()> cashierShown;
    // The "F3   Print" action: the last completed receipt, on the drop printer when asked.
    std::function<void(bool onDropPrinter)> printLastReceipt;
    // TryReprintReceipt: prints a receipt file, failures ignored.
    std::function<void(const std::string& invoice)> tryReprintReceipt;

    void errorSound() const { sale.environment().devices.SignalSoundEvent(devices::DoError); }
};

}  // namespace qem::till::accounts::debtors
