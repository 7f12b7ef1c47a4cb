#pragma once
// One shift close in progress: what it read before it started, the report it is writing, the
// money its sections hand to each other (zero at the start of every close), which totalisers its
// passes read, and the settings its sections reset once the close has committed.

#include "common/settings/qemposini.h"
#include "platform/text/currency.h"
#include "platform/log/errorlogwriter.h"
#include "till/core/settings/tillsettings.h"
#include "till/shift/close/closescreen.h"
#include "till/shift/close/closesettings.h"
#include "till/shift/close/shiftreport.h"
#include "till/shift/close/totaliserreadings.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::shift::close {

struct CloseTotals {
    text::Currency FuelSalesTotal{};        // SumFuelSales, by the sales summary
    text::Currency AutoSaleMoneyTotal{};    // the auto sales posted to SaleMast
    text::Currency SundrySalesTotal{};      // the shop sales, by SUNDRY SALES
    text::Currency DebtorAutoSalesTotal{};  // the account part of the auto sales
    text::Currency AccountDiscountTotal{};  // discounts on account sales
    text::Currency CashDropsTotal{};        // the cash (not cheque) drops
    text::Currency PayoutsTotal{};          // the cash payouts
};

// A QemPos.Ini value a section resets, written with the close's other file steps.
struct SettingAfterCommit {
    std::string section;
    std::string key;
    std::string value;
};

// The value of a catalogue key, as the file spells it, to be written after the commit.
template <typename T>
SettingAfterCommit settingAfterCommit(const settings::QemPosKey<T>& key, std::string value)
{
    return {std::string(key.section), std::string(key.name), std::move(value)};
}

// Called with the name of each step the close is about to take (a test kills or fails it there).
using CloseCheckpoint = std::function<void(std::string_view step)>;

struct ShiftCloseRun {
    int shift = 0;  // the shift being closed
    ShiftCloseSettings settings{};
    const core::settings::TillSettings& till;  // PumpCount, TankCount, TankGaugeEnabled, TillId
    CloseScreen& screen;
    log::ErrorLogWriter writeErrorLog{};
    ShiftReport report{};
    CloseTotals totals{};
    TotaliserReadings readings{};
    std::vector<SettingAfterCommit> settingsAfterCommit{};
    CloseCheckpoint checkpoint{};
    // The attendant file's test (it logs its own findings); none: the test passes.
    std::function<bool()> testAttendFile{};

    std::string shiftText() const { return std::to_string(shift); }
    // Error.Log; a log that cannot be written does not stop the close.
    void logError(const std::string& line) const;
    void reach(std::string_view step) const
    {
        if (checkpoint)
            checkpoint(step);
    }
};

}  // namespace qem::till::shift::close
