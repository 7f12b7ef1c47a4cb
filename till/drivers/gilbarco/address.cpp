/*
 * Converts between a pump number with its command and the one byte sent on the loop. The byte does
 * not say which loop it belongs to: pumps 1 and 17 both have address 1, so the caller must pick
 * the right line.
 */
#include "till/drivers/gilbarco/address.h"

#include <stdexcept>
#include <string>

namespace qem::till::drivers::gilbarco {

std::uint8_t addressNibble(int pump)
{
    // Checked before the table is indexed: entry 0 exists, so pump 0 would otherwise get address
    // 0, which belongs to pumps 16 and 32.
    if (pump < FirstPump || pump > LastPump)
        throw std::out_of_range("Gilbarco pump number out of range: " + std::to_string(pump));
    return GilPumpAddress[static_cast<std::size_t>(pump)];
}

std::uint8_t commandByte(Command command, int pump)
{
    // Sale data for pump 18 is 0x4 and address 2, so 0x42.
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(command) << 4 | addressNibble(pump));
}

std::optional<AddressedCommand> readCommandByte(std::uint8_t byte)
{
    const std::uint8_t address = byte & 0x0F;
    switch (byte >> 4) {
    case 0x0: return AddressedCommand{Command::Status, address};
    case 0x1: return AddressedCommand{Command::Authorise, address};
    case 0x2: return AddressedCommand{Command::DataRequest, address};
    case 0x4: return AddressedCommand{Command::SaleData, address};
    case 0x5: return AddressedCommand{Command::Totals, address};
    default: return std::nullopt;
    }
}

}  // namespace qem::till::drivers::gilbarco
