#pragma once
// The pump prices of the six grades, changed at once (TfrmPrice) or at a chosen moment
// (TfrmPrePrice). A change is checked whole before anything is written: every box must hold a
// price, and only the grades the Grade table has take one.

#include "platform/clock/localdatetime.h"
#include "platform/text/currency.h"
#include "till/core/settings/tillsettings.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::setup {

inline constexpr int PriceGrades = 6;
inline constexpr std::string_view NotAValidPrice = "Not a valid Price";

struct GradePrice {
    std::string name;  // Gradename
    text::Currency price;    // Price1, the pump price
};

// The first six Grade rows in table order; fewer when the table has fewer. Throws the engine's
// errors.
std::vector<GradePrice> readGradePrices(const core::settings::TillSettings& settings);

// The old-price label: the currency symbol, two blanks and the price in fixed notation with the
// currency decimals.
std::string oldPriceText(text::Currency price);
// A price box's text: fixed notation with the currency decimals.
std::string priceBoxText(text::Currency price);

// The price a box holds: an amount, not below zero (a grade the site does not sell keeps 0).
// Nothing for any other text.
std::optional<text::Currency> boxPrice(std::string_view box);

struct PriceBoxes {
    std::vector<text::Currency> prices;       // one per box, when all are prices
    std::optional<std::size_t> badBox;  // else the first box (0 for Edit1) that is not
};
PriceBoxes readPriceBoxes(std::span<const std::string> boxes);

// What an immediate change reaches in the forecourt.
class PriceReload {
public:
    virtual ~PriceReload() = default;
    // TfrmMainProt.LoadPriceInfo: the engine's price, tank-grade and hose-tank tables again.
    virtual void LoadPriceInfo() = 0;
    // PumpPriceChange of pumps 1 to 32: each pump takes its prices at its next poll.
    virtual void FlagPriceChange() = 0;
};

// TfrmPrice's OK once confirmed: grade k takes prices[k - 1], all grades or none, then the engine
// reloads (when the till has one) and every pump is flagged. Throws the engine's errors, having
// changed nothing.
void changeFuelPrices(std::span<const text::Currency> prices, const core::settings::TillSettings& settings,
                      PriceReload* forecourt);

// TfrmPrePrice's OK once confirmed: the change pending at `moment`.
void storePresetChange(clock::LocalDateTime moment, std::span<const text::Currency> prices);

// TfrmPrePrice's texts.
std::string presetQuestion(clock::LocalDateTime moment);  // "Do you wish to send these Prices \n\r on ..."
std::string presetLogLine(clock::LocalDateTime moment);   // "Preset Price Change Loaded bu User ->  Date : ..."

// A pending change as TfrmPrePrice shows it on opening: "Pre Set set for  " with its moment, and
// the box texts of its prices for the grades there are. Nothing when none is pending.
struct PendingPreset {
    std::string message;
    std::vector<std::string> boxes;
};
std::optional<PendingPreset> pendingPreset(std::size_t grades);

}  // namespace qem::till::setup
