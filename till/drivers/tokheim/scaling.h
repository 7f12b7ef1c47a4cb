#pragma once
// How a pump's region code (the first character of its PumpConf Region: 1, 2 or A to L) and comma
// code (CommaLit: 1 or 2) turn prices, money and volumes into the digits of its fields and back.
// Each loop has its own region table; within a loop some regions treat some models apart.
//
// What is sent is never cut: a price that gives no text (nothing, not above zero, or not above the
// least its region and model take), that has more decimals than its digits carry, or that is
// wider than the model's price field is refused. A limit wider than its field goes as the field's
// largest value, since a pump that stops short is safe and a cut limit is not.

#include "platform/text/currency.h"
#include "till/drivers/tokheim/address.h"
#include "till/drivers/tokheim/dispensertype.h"
#include "till/drivers/tokheim/result.h"

#include <cstdint>

namespace qem::till::drivers::tokheim {

class PumpScaling {
public:
    PumpScaling(Loop loop, char region, char commaLit, const DispenserLayout& layout);

    // The digits of a unit price for the model's price field.
    Result<std::uint64_t> formatPrice(text::Currency price) const;

    // The digits of a money limit for the model's money field, rounded down to the field's unit;
    // a limit below zero goes as 0. Refused for an unknown region, which gives no text.
    Result<std::uint64_t> formatMoney(text::Currency money) const;

    // The digits of a volume limit: rounded to three decimals times 1000 (comma code 1) or two
    // decimals times 100 (comma code 2); below zero as 0. Refused for any other comma code.
    Result<std::uint64_t> formatVolume(double litres) const;

    // What a price or money field read from the pump stands for; an unknown region reads the
    // digits unscaled.
    text::Currency parsePrice(std::uint64_t digits) const;
    text::Currency parseMoney(std::uint64_t digits) const;

    // Display data: thousandths (comma code 1) or hundredths (comma code 2) of a litre. Totals:
    // thousandths with either code. Any other comma code reads the digits unscaled.
    double parseDisplayVolume(std::uint64_t digits) const;
    double parseTotalVolume(std::uint64_t digits) const;

private:
    Loop loop_;
    int row_;  // of the loop's region table; -1 for an unknown region
    char commaLit_;
    DispenserLayout layout_;
};

}  // namespace qem::till::drivers::tokheim
