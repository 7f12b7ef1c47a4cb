#pragma once
// The shift recon's cash breakdown set-up ([Drop] of MivoBack.Ini): the coin and note
// denominations of rows 1..10 (texts as typed, empty for an unused row) and whether cash drops
// count in the breakdown. The company window edits it; the shift reconciliation reads it.

#include <array>
#include <string>

namespace qem::backoffice::core {

inline constexpr int kDropRows = 10;

struct DropDenominations {
    std::array<std::string, kDropRows> coins;  // [Drop] Type1C .. Type10C
    std::array<std::string, kDropRows> notes;  // [Drop] Type1N .. Type10N
    bool includeDrops = false;                 // [Drop] Include

    bool operator==(const DropDenominations&) const = default;
};

DropDenominations readDropDenominations();
// Writes every cell of both grids and the switch.
void writeDropDenominations(const DropDenominations& denominations);

}  // namespace qem::backoffice::core
