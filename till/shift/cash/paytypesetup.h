#pragma once
// The configured pay types (ConfigData PayType) as the set-up window edits them. Rows 1 to 6 are
// the fixed tenders: only their cash flag may change. The table is keyed by Number: a new row
// takes the lowest free number, and a number already in use or outside 1 to 15 is refused with
// the edit kept.

#include "platform/ui/prompter.h"

#include <optional>
#include <string>
#include <vector>

namespace qem::till::shift::cash {

// One row as the grid shows it; the flags read "True", "False" or nothing.
struct ConfiguredPayType {
    std::string number;
    std::string description;
    std::string cashDrop;
    std::string card;

    bool operator==(const ConfiguredPayType&) const = default;
};

class PayTypeSetup {
public:
    static constexpr int FixedPayTypes = 6;
    static constexpr int MostPayTypes = 15;
    static constexpr const char* TooMany = "Payment Type Error Only 15 Payment Types Allowed";
    static constexpr const char* NumberNotWhole = "Please enter the pay type's number as a whole number.";
    static constexpr const char* NumberOutOfRange = "Pay type numbers run from 1 to 15. Please choose another number.";

    // `prompter` must outlive it.
    explicit PayTypeSetup(ui::Prompter& prompter) : prompter_(prompter) {}

    // In Number order.
    std::vector<ConfiguredPayType> rows() const;

    // The grid edits only rows past the fixed ones.
    static bool editable(int recordNumber) { return recordNumber > FixedPayTypes; }

    // Enter, or a click (which passes the cash flag as "True" or "False"): writes the grid's row
    // at `recordNumber`. False when refused: the cashier is told and the table is unchanged.
    bool post(int recordNumber, const ConfiguredPayType& row);

    // "New PayType": the new row's number, when one was added.
    std::optional<int> BitBtn3Click();

private:
    bool write(int recordNumber, const ConfiguredPayType& row, int number);
    bool refuse(const std::string& reason);

    ui::Prompter& prompter_;
};

}  // namespace qem::till::shift::cash
