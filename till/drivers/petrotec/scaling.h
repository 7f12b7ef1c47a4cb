#pragma once
// A pump's country codes scale the numbers on the line. Its region (PumpRegion) fixes how a price
// is written into the authorise command and what a sale's money digits are worth; its comma code
// (PumpCommaLit) what the litre digits are worth.
//
//   region           price text                       money digits
//   A B F H I        price x 100, when above 1        / 100
//   J                price x 100, when above 1        / 10
//   E                price x 1000, when above 1       / 100
//   C                price; below 1, price x 10       x 10
//   D                price x 10                       as they are
//   G K              price                            as they are
//   any other        none                             as they are
//
// Values stay on the money grid (four decimals) at every step.

#include "platform/text/currency.h"
#include "platform/text/regionalsettings.h"
#include "till/drivers/petrotec/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qem::till::drivers::petrotec {

// The price as the authorise command carries it: the scaled price as plain decimal text (no
// trailing zeros, the regional decimal separator when it has a fraction), with leading zeros to
// at least four characters. Empty when the region sends no price, when the table's "above 1"
// fails, and for a price not above 0, at which no pump may deliver.
std::string PriceText(char region, text::Currency price,
                      const text::RegionalSettings& settings = text::RegionalSettings::current());

// The price a price text stands for, as the box reads it; nothing for a text that is no number or
// a region that sends no price. In region C a text below 1 is a price sent tenfold; texts from 1
// to 10 are read as the price itself, though prices from 0.1 to 1 travel as such texts too.
std::optional<text::Currency> priceOfText(char region, std::string_view text,
                                    const text::RegionalSettings& settings = text::RegionalSettings::current());

// The digits as a number, divided by 100 when the comma code is "1" or "2"; 0 when the digits are
// not a number, which the sale check refuses.
double LitresOf(char commaLit, std::string_view digits);

// The digits as a number, scaled by the region; 0 when they are not a number.
text::Currency MoneyOf(char region, std::string_view digits);

// The box's side: the counts a sale's fields carry for litres and money not below 0 (halves
// rounded away from zero).
std::uint64_t litreCount(char commaLit, double litres);
std::uint64_t moneyCount(char region, text::Currency money);

// A shift totaliser's litres: its digits count hundredths of a litre.
Result<double> shiftTotaliserLitres(std::string_view digits);

}  // namespace qem::till::drivers::petrotec
