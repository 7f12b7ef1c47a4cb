#pragma once
// The pre-authorise and pre-pay dialog without its widgets. Authorise-only marks the pump to be
// authorised once at its next call; pre-pay presets an idle pump to the money paid in advance.
// The drivers act on the flags at the pump's next poll. Nothing of a pre-pay reaches the pump
// before it is completed: a cancelled one leaves the pump as it was.

#include "platform/text/currency.h"
#include "platform/ui/prompter.h"
#include "till/forecourt/posting/fuelchain.h"
#include "till/forecourt/pumpstate.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qem::till::forecourt::manual {

struct PrePayEnvironment {
    ui::Prompter& prompter;
    PumpStates& pumps;
    log::ErrorLogWriter writeErrorLog;
    std::function<int()> PumpCount;
    // Whether the driver of the pump sends presets to it; a pump whose driver does not would
    // deliver without limit.
    std::function<bool(int pump)> sendsPresets;
    // TMainScreen.ShowPrePay.
    std::function<void(const std::string& kind, int pump, const std::string& text)> ShowPrePay;
};

// The hoses the grade list offers for a dispenser code, after the AGW and Wayne overrides.
// Empty for a code the list does not know.
std::vector<int> listedHoses(int dispenserCode, int protocol, int hoseCount);

enum class PumpEntry {
    Retry,     // a box was shown (or the number ignored); the cursor stays in the pump box
    Closes,    // authorise-only: the pump is marked, the dialog closes
    Accepted,  // pre-pay: the grade list is filled
};

class PrePayDesk {
public:
    // `prePayMethod`: [Protocol] PrePay as read when the dialog was created.
    PrePayDesk(PrePayEnvironment environment, bool prePayMethod);

    bool prePayMethod() const { return prePay_; }

    PumpEntry edPumpNumberKeyPress(const std::string& pumpText);
    // The grade names of the listed hoses, in list order.
    const std::vector<std::string>& grades() const { return gradeNames_; }

    // Enter in the grade list (entry 0..): the price box's text, or nothing after "Please Choose
    // a Grade !".
    std::optional<std::string> lstGradesKeyPress(int selected);

    // A change of the amount box: the litres box's text, or nothing when nothing can be worked
    // out yet (then nothing changes). The pump's preset waits for the completion.
    std::optional<std::string> edCurrencyChange(const std::string& amountText);
    // Enter in the amount box: the amount as the box then shows it.
    std::string edCurrencyKeyPress(const std::string& amountText) const;
    // Leaving the amount box: false (after "Please Enter an Amount!") when it holds no amount.
    bool edCurrencyExit(const std::string& amountText);
    // Enter in the litres box: the pre-pay is completed when an amount was worked out, and the
    // pump is preset to it; the dialog closes either way.
    void edLitersKeyPress(const std::string& amountText);

private:
    PrePayEnvironment env_;
    posting::FuelChain chain_;
    bool prePay_;
    int pump_ = 0;
    std::vector<int> hoses_;
    std::vector<std::string> gradeNames_;
    std::optional<text::Currency> price_;
    // The amount and litres of the last calculation.
    std::optional<text::Currency> money_;
    double litres_ = 0.0;
};

}  // namespace qem::till::forecourt::manual
