#pragma once
// What the open sale and its completion need from the rest of the till: the settings the main
// screen read at its creation, the devices it signals, and the operations of neighbouring parts
// (pump stacks, linked items), each behind a small seam so tests can record the calls.

#include "platform/clock/clock.h"
#include "platform/log/errorlog.h"
#include "platform/text/currency.h"
#include "platform/ui/prompter.h"

#include <functional>
#include <string>
#include <string_view>

namespace qem::till::core::sale {

struct SaleSettings {
    int PumpCount = 0;
    std::string StockTableSuffix;
    bool PoleDisplayEnabled = false;
    bool UlmaqMode = false;
    bool LockEndEnabled = false;
    std::string LockPassword;
    std::string CashDrawerLimitText = "0.00";
    int CurrentShift = 1;
    std::string BranchCode;
};

// The pole display and the sound events, as far as the sale uses them.
class SaleDevices {
public:
    virtual ~SaleDevices() = default;
    virtual void SignalSoundEvent(int event) = 0;
    virtual void ShowPoleItem(std::string_view description, text::Currency lineAmount, text::Currency saleTotal) = 0;
    virtual void StartPoleIdle() = 0;
};

// Operations other parts of the till own; an unset one does nothing (0 for the stack count).
struct SaleHooks {
    std::function<int(int pump)> GetCurrentStack;
    std::function<void(int recordNumber)> ReturnLinkedLine;
    std::function<void()> ReturnLinkedLines;
    std::function<void()> RefreshStackStates;
    // The main screen's sale progress bar: shown and stepped on while a sale completes, hidden after.
    std::function<void(int step)> AdvanceSaleProgress;
    std::function<void()> HideSaleProgress;
};

struct SaleEnvironment {
    SaleSettings settings;
    SaleDevices& devices;
    SaleHooks hooks;
    ui::Prompter& prompter;
    const clock::Clock& clock;
    log::ErrorLog errorLog;
};

// "Stock" + suffix, the table the till sells from.
std::string stockTableName(const SaleSettings& settings);

}  // namespace qem::till::core::sale
