#pragma once
// The address byte: the pump number in the upper five bits, the command in the lower three. Five
// bits hold pumps 1 to 31, so pump 32 has no address: it is refused, never sent as pump 31.

#include "till/drivers/wayne/result.h"

#include <cstdint>

namespace qem::till::drivers::wayne {

enum class Command : std::uint8_t {
    Authorise = 0,
    Status = 1,
    PresetFrame2 = 2,
    PresetFrame3 = 3,
    Select = 7,  // its first data byte selects the price, a totaliser half or an iGem sale value
};

// A pump or hose number that the line can carry; only `of` makes one, so a frame never holds a
// number that does not fit its field.
template <int First, int Last, Reject Refusal>
class LineNumber {
public:
    static Result<LineNumber> of(int number)
    {
        if (number < First || number > Last) return Refusal;
        return LineNumber(number);
    }

    int number() const { return number_; }
    // Counted from 0: the hose byte of the price and totaliser requests.
    std::uint8_t offset() const { return static_cast<std::uint8_t>(number_ - First); }

    friend bool operator==(LineNumber, LineNumber) = default;

private:
    explicit LineNumber(int number) : number_(number) {}

    int number_;
};

using LinePump = LineNumber<1, 31, Reject::PumpNotOnLine>;
using LineHose = LineNumber<1, 3, Reject::HoseNotOnLine>;

std::uint8_t addressByte(LinePump pump, Command command);

// What a pump reads from an address byte: the pump field (0 to 31) and the command field.
int addressedPump(std::uint8_t address);
Command addressedCommand(std::uint8_t address);

}  // namespace qem::till::drivers::wayne
