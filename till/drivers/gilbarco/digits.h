#pragma once
// The loop's number layout: a decimal digit travels in the low nibble of a byte, least significant
// digit first, and every frame ends its data with a check nibble over the low nibbles before it.

#include "common/linecodec/digitbytes.h"

#include <cstdint>

namespace qem::till::drivers::gilbarco {

using linecodec::appendDigits;
using linecodec::Bytes;
using linecodec::ByteView;
using linecodec::DigitHigh;
using linecodec::readDigits;

// (16 - (sum of the low nibbles) mod 16) mod 16: adding it makes the nibble sum a multiple of 16.
std::uint8_t checkNibble(ByteView bytes);

}  // namespace qem::till::drivers::gilbarco
