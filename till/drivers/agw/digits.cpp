/*
 * Reduces a frame's fields to a four-bit checksum, requestChecksum adding the address and command
 * to what nibbleSum makes of the digit bytes.
 */
#include "till/drivers/agw/digits.h"

namespace qem::till::drivers::agw {

std::uint8_t nibbleSum(ByteView bytes)
{
    unsigned sum = 0;
    // The 0xE0 marker drops out: 0xE9 and 0xE8 add 9 + 8 = 17, which gives 1.
    for (std::uint8_t byte : bytes) sum += byte & 0x0F;
    return static_cast<std::uint8_t>(sum % 16);
}

std::uint8_t requestChecksum(std::uint8_t pumpDigit, int hose, Command command, ByteView digitBytes)
{
    const unsigned sum = pumpDigit + static_cast<unsigned>(hose) + static_cast<unsigned>(command) + nibbleSum(digitBytes);
    return static_cast<std::uint8_t>(sum % 16);
}

}  // namespace qem::till::drivers::agw
