/*
 * Builds the two leading bytes of a request from pump, hose and command, and turns a received code
 * back into a command. Range checks come before any packing, since a number too large would spill
 * into the other nibble.
 */
#include "till/drivers/agw/address.h"

#include <stdexcept>
#include <string>

namespace qem::till::drivers::agw {

Dispenser dispenserOf(int hoseCount)
{
    return hoseCount == 1 ? Dispenser::SingleHose : Dispenser::MultiHose;
}

std::optional<Command> commandOfCode(std::uint8_t code)
{
    // Any byte may be cast to the enum, so the listed cases do the checking: 0x2 matches none and
    // gives nothing.
    switch (static_cast<Command>(code)) {
    case Command::Status:
    case Command::Authorise:
    case Command::Preset:
    case Command::ClearHose:
    case Command::SaleData:
    case Command::Price:
    case Command::Totaliser:
    case Command::TagRequest: return static_cast<Command>(code);
    }
    return std::nullopt;
}

std::uint8_t pumpDigit(int pump)
{
    if (pump < FirstPump || pump > LastPump)
        throw std::out_of_range("AGW pump number out of range: " + std::to_string(pump));
    return static_cast<std::uint8_t>(pump % 16);
}

std::uint8_t addressByte(int pump)
{
    return static_cast<std::uint8_t>(AddressHigh | pumpDigit(pump));
}

std::uint8_t commandByte(int hose, Command command)
{
    if (hose < FirstHose || hose > LastHose)
        throw std::out_of_range("AGW hose number out of range: " + std::to_string(hose));
    // Hose 3 with Price gives 0x37.
    return static_cast<std::uint8_t>(hose << 4 | static_cast<std::uint8_t>(command));
}

}  // namespace qem::till::drivers::agw
