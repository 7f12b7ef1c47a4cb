#pragma once
// The manual fuel sale: a delivery the till could not read, booked from the money the cashier
// took. It lands on the pump's stack like any other delivery, with the grade, hose, tank and
// totaliser bookings, all in one transaction so that a failure leaves every table as it was.

#include "platform/clock/clock.h"
#include "platform/text/currency.h"
#include "platform/ui/prompter.h"
#include "platform/log/errorlogwriter.h"
#include "till/forecourt/posting/fuelchain.h"

#include <functional>
#include <optional>
#include <string>

namespace qem::till::forecourt::manual {

struct ManualSaleEnvironment {
    ui::Prompter& prompter;
    clock::Clock& clock;
    log::ErrorLogWriter writeErrorLog;
    std::function<int()> PumpCount;
    std::function<std::string()> CashierName;
    std::function<void()> RefreshStackStates;
};

// What the dialog worked out when the amount box was left; OK books exactly this.
struct ManualSaleCalculation {
    std::string pumpText;    // the boxes as they read when it was worked out
    std::string amountText;
    int pump = 0;
    int hose = 1;
    std::string grade;
    text::Currency price;
    text::Currency money;
    double litres = 0.0;      // booked on the grade, hose, tank and totalisers
    std::string priceShown;   // four significant digits, two decimals
    std::string litresShown;  // likewise; the stack row's quantity
};

class ManualFuelSale {
public:
    explicit ManualFuelSale(ManualSaleEnvironment environment);

    // Enter in the pump box: false (after "Pump number not Enabled") for a pump outside
    // 1..PumpCount or a text that is not a number.
    bool PumpNumberKeyPress(const std::string& pumpText);

    // Leaving the amount box: works the sale out, or says why it cannot.
    std::optional<ManualSaleCalculation> AmountExit(const std::string& pumpText, const std::string& amountText);

    // OK: books the last calculation when the boxes still read as they did then. False when
    // nothing was booked (no calculation, boxes changed since, or the tables refused it).
    bool BitBtn2Click(const std::string& pumpText, const std::string& amountText);

private:
    std::optional<int> enabledPump(const std::string& pumpText) const;
    void book(const ManualSaleCalculation& sale);

    ManualSaleEnvironment env_;
    posting::FuelChain chain_;
    std::optional<ManualSaleCalculation> last_;
};

}  // namespace qem::till::forecourt::manual
