#pragma once
// Dispenser models. The answer to the type request names the model, which fixes the hose count,
// the widths of the price and money fields and the lengths of the totals and display-data
// replies (in line bytes: data bytes and their complements). Volume fields are always six digits.

#include "till/drivers/tokheim/address.h"

#include <cstddef>
#include <optional>

namespace qem::till::drivers::tokheim {

// The numbers a pump's type is kept as besides the models' own.
inline constexpr int TypeNotAsked = 0;
inline constexpr int NoTypeAnswer = 255;
// A model that reports itself as 172 is driven as a 156.
inline constexpr int Type172 = 172;
inline constexpr int Type172DrivenAs = 156;

inline constexpr int MaxHoses = 4;
inline constexpr int VolumeDigits = 6;

struct DispenserLayout {
    int type = 0;
    bool mpd = false;  // multi-hose, four hoses, with a second address
    int priceDigits = 0;
    int moneyDigits = 0;
    std::size_t totalsReplyBytes = 0;
    std::size_t displayReplyBytes = 0;

    int hoses() const { return mpd ? MaxHoses : 1; }
    friend bool operator==(const DispenserLayout&, const DispenserLayout&) = default;
};

// Types 147, 149, 150, 153 and 156; nothing for any other number, to which the drivers send no
// price, authorisation, totals or sale request.
std::optional<DispenserLayout> dispenserLayout(int type);

// Loop B prices and authorises types 150, 153 and 156 only.
bool loopDrives(Loop loop, int type);

}  // namespace qem::till::drivers::tokheim
