/*
 * Turns a pump number into the address bytes it uses on its loop, and tells when a pump cannot be
 * polled there because a byte is missing or belongs to another pump.
 */
#include "till/drivers/tokheim/address.h"

#include <stdexcept>
#include <string>

namespace qem::till::drivers::tokheim {
namespace {

constexpr int SecondAddressOffset = 16;

void requireCarried(Loop loop, int pump)
{
    if (!carries(loop, pump))
        throw std::out_of_range("Tokheim loop " + std::string(loop == Loop::A ? "A" : "B") +
                                " carries no pump " + std::to_string(pump));
}

}  // namespace

bool carries(Loop loop, int pump)
{
    return pump >= (loop == Loop::A ? FirstPump : FirstLoopBPump) && pump <= LastPump;
}

// On loop B pump 17 uses entry 17 - 16 = 1, which is F0.
std::uint8_t pumpAddress(Loop loop, int pump)
{
    requireCarried(loop, pump);
    return TokheimAddress[static_cast<std::size_t>(loop == Loop::A ? pump : pump - SecondAddressOffset)];
}

std::optional<std::uint8_t> secondAddress(Loop loop, int pump)
{
    requireCarried(loop, pump);
    if (loop == Loop::B) return TokheimAddress[static_cast<std::size_t>(pump)];
    // On loop A pump 16 still gets entry 32, but pump 17 would need entry 33, past the end of the
    // table.
    if (pump + SecondAddressOffset > LastPump) return std::nullopt;
    return TokheimAddress[static_cast<std::size_t>(pump + SecondAddressOffset)];
}

// A multi-hose pump without a second address is reported first, whatever pump p - 16 is.
// `mpdOnLoop` is asked only for loop A pumps from 17 up.
AddressUse addressUse(Loop loop, int pump, bool mpd, const std::function<bool(int)>& mpdOnLoop)
{
    if (mpd && !secondAddress(loop, pump)) return AddressUse::NoSecondAddress;
    const int owner = pump - SecondAddressOffset;
    if (loop == Loop::A && owner >= FirstPump && mpdOnLoop(owner)) return AddressUse::AnotherPumpsSecond;
    return AddressUse::Own;
}

}  // namespace qem::till::drivers::tokheim
