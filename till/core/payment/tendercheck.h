#pragma once
// The check of an amount tendered against the sale total, and the change it leaves.

#include "platform/text/currency.h"
#include "platform/text/regionalsettings.h"

#include <string_view>

namespace qem::till::core::payment {

enum class TenderComparison {
    Rounded,    // the cash window: both sides rounded to the currency decimals
    Unrounded,  // the tender window
};

enum class TenderVerdict { NoAmount, TooSmall, Accepted };

struct TenderCheck {
    TenderVerdict verdict = TenderVerdict::NoAmount;
    text::Currency tendered;  // as read, rounded for the cash window
    text::Currency change;    // tendered less the unrounded total
};

// A text that is empty or no amount at all gives NoAmount.
TenderCheck checkTender(std::string_view tenderedText, text::Currency saleTotal, TenderComparison comparison,
                        const text::RegionalSettings& regional = text::RegionalSettings::current());

}  // namespace qem::till::core::payment
