#pragma once
// The sale answer to command 0x4p: after the dropped first byte, 32 bytes whose low nibbles hold
// the unit price (bytes 13-16), the volume (18-23) and the money (25-30), each least significant
// digit first, and the check nibble (32) over bytes 1 to 31.

#include "platform/text/currency.h"
#include "till/drivers/common/sale.h"
#include "till/drivers/gilbarco/digits.h"
#include "till/drivers/gilbarco/result.h"

#include <cstddef>
#include <cstdint>

namespace qem::till::drivers::gilbarco {

// What the host waits for after the command, the dropped first byte included.
inline constexpr std::size_t SaleAnswerBytes = 33;

// Unit price four digits, volume and money six.
using common::Sale;
using common::SaleDigits;

// `received`: everything read after the command, the dropped byte first.
Result<SaleDigits> decodeSaleAnswer(ByteView received);

// The pump's answer as it travels after the echo (32 bytes and the closing 0xF0). Digits beyond
// a field's width are dropped, as the pump's counters roll over.
Bytes saleAnswer(const SaleDigits& sale);

// With the New format every value is in hundredths, without it in thousandths.
Sale scaleSale(const SaleDigits& digits, bool newFormat);

// [Mod87] Enable: the configured price replaces the reported one, and the money is the volume at
// that price rounded to one decimal place.
Sale mod87Sale(const Sale& reported, text::Currency configuredPrice);

}  // namespace qem::till::drivers::gilbarco
