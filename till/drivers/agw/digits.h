#pragma once
// The loops' digit bytes (0xE0 + digit, least significant first). Both directions check their
// digits by a plain sum of nibbles modulo 16, not by a complement.

#include "common/linecodec/digitbytes.h"
#include "till/drivers/agw/address.h"

#include <cstdint>

namespace qem::till::drivers::agw {

using linecodec::appendDigits;
using linecodec::Bytes;
using linecodec::ByteView;
using linecodec::DigitHigh;
using linecodec::readDigits;

// The sum of the low nibbles of `bytes`, modulo 16.
std::uint8_t nibbleSum(ByteView bytes);

// A price or preset frame's checksum nibble: the pump digit, hose, command code and the digit
// bytes' low nibbles, summed modulo 16.
std::uint8_t requestChecksum(std::uint8_t pumpDigit, int hose, Command command, ByteView digitBytes);

}  // namespace qem::till::drivers::agw
