/*
 * Packs a pump number and a command into one address byte and splits it again: pump 5 with Status
 * gives 5 * 8 + 1 = 41.
 */
#include "till/drivers/wayne/address.h"

namespace qem::till::drivers::wayne {
namespace {
constexpr int CommandBits = 3;
constexpr std::uint8_t CommandMask = 0x07;
}  // namespace

std::uint8_t addressByte(LinePump pump, Command command)
{
    return static_cast<std::uint8_t>(pump.number() << CommandBits | static_cast<std::uint8_t>(command));
}

int addressedPump(std::uint8_t address) { return address >> CommandBits; }

Command addressedCommand(std::uint8_t address) { return static_cast<Command>(address & CommandMask); }

}  // namespace qem::till::drivers::wayne
