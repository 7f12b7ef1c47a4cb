/*
 * Computes the check nibble: a low-nibble sum of 37 gives 11, and 32 gives 0.
 */
#include "till/drivers/gilbarco/digits.h"

namespace qem::till::drivers::gilbarco {

std::uint8_t checkNibble(ByteView bytes)
{
    unsigned sum = 0;
    for (std::uint8_t byte : bytes) sum += byte & 0x0F;
    return static_cast<std::uint8_t>((16 - sum % 16) % 16);
}

}  // namespace qem::till::drivers::gilbarco
