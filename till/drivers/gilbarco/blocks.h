#pragma once
// Data blocks, sent after a data request that the pump accepted: the unit price download and the
// money preset. A block opens with 0xFF and its kind's header, carries digit bytes least
// significant first, closes its data with 0xFB, then the check byte (0xE0 + the check nibble over
// 0xFF to 0xFB) and 0xF0.
//
// Values that the digits cannot carry are refused, never cut: with the New format a price travels
// in hundredths (1.00 to 99.99), without it in thousandths ending in 0 (1.00 to 9.99); a preset
// travels in hundredths (0.01 to 999.99).

#include "platform/text/currency.h"
#include "till/drivers/gilbarco/digits.h"
#include "till/drivers/gilbarco/result.h"

#include <cstdint>
#include <string>

namespace qem::till::drivers::gilbarco {

enum class BlockKind { Price, Preset };

struct DataBlock {
    BlockKind kind;
    // Price: the four digits as one number (hundredths with the New format, else thousandths).
    // Preset: the amount in hundredths.
    std::uint32_t digits = 0;

    friend bool operator==(const DataBlock&, const DataBlock&) = default;
};

// The price's digit text: the price in hundredths followed by the digit 0, with the New format
// and a value below 10000 one more 0 in front; its first four characters are the block's digits.
Result<std::string> priceDigitText(text::Currency price, bool newFormat);
Result<Bytes> encodePriceBlock(text::Currency price, bool newFormat);

// The preset in hundredths (halves away from zero), five characters with leading zeros.
Result<std::string> presetDigitText(text::Currency preset);
Result<Bytes> encodePresetBlock(text::Currency preset);

// `block`: from 0xFF to 0xF0 as the pump receives it.
Result<DataBlock> decodeDataBlock(ByteView block);

// The unit price that a price block's digits stand for.
text::Currency blockPrice(std::uint32_t digits, bool newFormat);

}  // namespace qem::till::drivers::gilbarco
