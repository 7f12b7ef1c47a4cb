#pragma once
// Every command on the loop is one byte: the command nibble high, the pump's address nibble low.
// Loop A carries pumps 1 to 16, loop B pumps 17 to 32; each loop addresses its pumps 1 to F and 0.

#include <array>
#include <cstdint>
#include <optional>

namespace qem::till::drivers::gilbarco {

inline constexpr int FirstPump = 1;
inline constexpr int LastPump = 32;

// Indexed by pump number (entry 0 is not a pump): the pump's number modulo 16.
inline constexpr std::array<std::uint8_t, LastPump + 1> GilPumpAddress = {
    0x0,                                                                                    //
    0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF, 0x0,  // loop A
    0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF, 0x0,  // loop B
};

// Throws std::out_of_range for a pump outside 1 to 32.
std::uint8_t addressNibble(int pump);

enum class Command : std::uint8_t {
    Status = 0x0,       // one status byte comes back
    Authorise = 0x1,    // nothing comes back
    DataRequest = 0x2,  // one byte comes back: 0xD and the address when a data block may follow
    SaleData = 0x4,     // the sale answer
    Totals = 0x5,       // the totals answer
};

std::uint8_t commandByte(Command command, int pump);

struct AddressedCommand {
    Command command;
    std::uint8_t address;
};

// What a pump reads from a byte on the loop; nothing for a byte that is no command.
std::optional<AddressedCommand> readCommandByte(std::uint8_t byte);

}  // namespace qem::till::drivers::gilbarco
