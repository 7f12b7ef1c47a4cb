#pragma once
// Addresses on the Tokheim loops. Every request starts with an address byte from one table of 32:
// entries 1 to 16 are F0 to FF, entries 17 to 32 are C0 to CF. A multi-hose dispenser also
// answers at a second address, through which the host asks for the lifted hose and downloads
// the hose prices.
//
// Loop A carries pumps 1 to 32 at their own entry; pumps 1 to 16 have entry p + 16 as their second
// address, so loop A's pump 17 answers at C0, the byte of pump 1's second address. Loop B carries
// pumps 17 to 32 at entry p - 16 (F0 to FF) with entry p (C0 to CF) as their second address.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace qem::till::drivers::tokheim {

enum class Loop { A, B };

inline constexpr int FirstPump = 1;
inline constexpr int LastPump = 32;
inline constexpr int FirstLoopBPump = 17;

// Indexed by table entry (entry 0 is not a pump).
inline constexpr std::array<std::uint8_t, LastPump + 1> TokheimAddress = {
    0x00,                                                                                            //
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF,  // 1-16
    0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF,  // 17-32
};

// Whether the loop carries the pump: loop A pumps 1 to 32, loop B pumps 17 to 32.
bool carries(Loop loop, int pump);

// Throws std::out_of_range for a pump the loop does not carry.
std::uint8_t pumpAddress(Loop loop, int pump);

// Nothing for a pump that has no second address (loop A pumps 17 to 32). Throws
// std::out_of_range for a pump the loop does not carry.
std::optional<std::uint8_t> secondAddress(Loop loop, int pump);

// Whether a pump can be polled at its address.
enum class AddressUse {
    Own,                   // the address is the pump's alone
    NoSecondAddress,       // a multi-hose dispenser on loop A pumps 17 to 32
    AnotherPumpsSecond,    // loop A pump p + 16 while pump p is a multi-hose dispenser
};

// `mpdOnLoop(q)`: whether pump q is a multi-hose dispenser on the same loop.
AddressUse addressUse(Loop loop, int pump, bool mpd, const std::function<bool(int)>& mpdOnLoop);

}  // namespace qem::till::drivers::tokheim
