#pragma once
// Price downloads. A single-hose model (and hose 1 of a type 150) takes the unit price request
// (A6) at its own address: the price low-order byte first, then zero bytes, six after a 4-digit
// price (20 line bytes) and seven after a 6-digit one (24). A multi-hose model takes the price
// table (A3) at its second address: four data bytes for each of hoses 1 to 4 (36 line bytes),
// type 150 its 4-digit price high-order byte first and again, type 147 its 6-digit price
// high-order byte first and 00.

#include "platform/text/currency.h"
#include "till/drivers/tokheim/dispensertype.h"
#include "till/drivers/tokheim/requests.h"
#include "till/drivers/tokheim/result.h"
#include "till/drivers/tokheim/scaling.h"

#include <array>
#include <cstdint>
#include <span>

namespace qem::till::drivers::tokheim {

using HosePrices = std::array<std::uint64_t, MaxHoses>;

// Throws std::out_of_range when the price does not fit the model's price field.
Bytes unitPriceRequest(std::uint8_t address, const DispenserLayout& layout, std::uint64_t price);

// The price table's digits from the level-1 prices of hoses 1 to `prices.size()` (the pump's
// hose count); the hoses beyond it go as 0. Refused when any given price is: a table goes whole
// or not at all. Throws std::invalid_argument for more than four prices.
Result<HosePrices> priceTableDigits(const PumpScaling& scaling, std::span<const text::Currency> prices);

// Throws std::invalid_argument for a single-hose model, std::out_of_range for a price that does
// not fit the model's price field.
Bytes priceTableRequest(std::uint8_t secondAddress, const DispenserLayout& layout, const HosePrices& prices);

// Pump side: the price of an A6 request and the hose prices of an A3 one; refused when a fixed
// byte is not what the layout says (a zero byte, the repeated 4-digit price).
Result<std::uint64_t> readUnitPrice(const Request& request, const DispenserLayout& layout);
Result<HosePrices> readPriceTable(const Request& request, const DispenserLayout& layout);

}  // namespace qem::till::drivers::tokheim
