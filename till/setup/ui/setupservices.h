#pragma once
// What the till's menus and their windows take from the rest of the till: its settings, the
// cashier's session, the prompter, logs and clock, the forecourt (when the till has pumps), and
// the windows that other parts of the till open from these menus.

#include "platform/clock/clock.h"
#include "platform/clock/setting/clocksetter.h"
#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "platform/ui/prompter.h"
#include "till/accounts/cashiersession.h"
#include "till/accounts/tagenrolment.h"
#include "till/core/settings/tillsettings.h"
#include "till/setup/fuelprices.h"
#include "till/setup/pumpclear.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace qem::till::setup {

// A window of another part of the till, opened modally over `parent`; unset, the entry does
// nothing yet.
using WindowHook = std::function<void(QWidget* parent)>;

struct MenuHooks {
    WindowHook debtors;         // main menu 5: TfrmDebtors
    WindowHook reports;         // main menu 7: TfrmReports
    WindowHook autoSale;        // manager menu 3: auto-sale mode
    WindowHook payTypes;        // manager menu 4: TfrmSetPay
    WindowHook cashFloat;       // manager menu 5: TfrmCashFloat
    WindowHook receiptMessage;  // manager menu 6: TfrmReceiptmessage
    WindowHook shiftOptions;    // manager menu 7: TfrmShiftOptions
    // The attendant window's "Read Tag": a tag read at the pump, handed to the enrolment.
    std::function<void(int pump)> ReadPumpTag;
};

// The forecourt's side of the menus; absent on a till without pumps.
struct SetupForecourt {
    PriceReload& prices;
    PumpClearForecourt pumpClear;
    // The pump's hoses as the protocol host loaded them.
    std::function<int(int pump)> hoseCount;
};

struct SetupServices {
    core::settings::TillSettings& settings;
    accounts::CashierSession& cashier;
    accounts::TagEnrolment& enrolment;
    ui::Prompter& prompter;
    clock::Clock& clock;
    clock::setting::ClockSetter& clockSetter;
    const log::ErrorLog& errorLog;
    const log::SaleLog& saleLog;
    std::function<void()> errorSound;  // sound event 3
    std::function<SetupForecourt*()> forecourt;
    // The till's active period, and the new one after the till's end of month.
    std::function<int()> activePeriod;
    std::function<void(int period)> periodChanged;
    // The text of the main screen's shift-number label.
    std::function<std::string()> shiftLabel;
    std::function<void()> ShowStatusCaption;
    // The technical menu's exits: the till closes (polling stopped first when asked).
    std::function<void(bool stopPolling)> closeTill;
    MenuHooks hooks;
};

}  // namespace qem::till::setup
