#pragma once
// How a request names its pump, hose and command. Each loop carries up to sixteen pumps on its
// own port; a pump's digit is its number modulo 16, so pumps 16 and 32 are digit 0 and pumps 1 and
// 17 share digit 1. The command byte holds the hose high and the command low.

#include <cstdint>
#include <optional>

namespace qem::till::drivers::agw {

inline constexpr int FirstPump = 1;
inline constexpr int LastPump = 32;
inline constexpr int FirstHose = 1;
inline constexpr int LastHose = 4;

inline constexpr std::uint8_t AddressHigh = 0xF0;  // high nibble of a request's first byte

// A pump with one hose is always asked as hose 1 and answers in the single-hose layouts; any other
// hose count makes a multi-hose pump whose hoses are asked 1 to 4.
enum class Dispenser { SingleHose, MultiHose };
Dispenser dispenserOf(int hoseCount);

enum class Command : std::uint8_t {
    Status = 0x0,      // one status byte comes back
    Authorise = 0x1,   // nothing comes back
    Preset = 0x3,      // six digits, always hose 1; nothing comes back
    ClearHose = 0x5,   // clears the hose's finished sale; what comes back is dropped
    SaleData = 0x6,    // the sale reply
    Price = 0x7,       // four digits; nothing comes back
    Totaliser = 0x9,   // the totaliser reply
    TagRequest = 0xB,  // always hose 1; the tag reply
};

// The command for a code of a request; nothing for a code that is no command.
std::optional<Command> commandOfCode(std::uint8_t code);

// Throws std::out_of_range for a pump outside 1 to 32.
std::uint8_t pumpDigit(int pump);
std::uint8_t addressByte(int pump);

// Throws std::out_of_range for a hose outside 1 to 4.
std::uint8_t commandByte(int hose, Command command);

}  // namespace qem::till::drivers::agw
