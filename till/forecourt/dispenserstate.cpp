/*
 * Maps each pump state to its word and back through one table, so the two directions cannot
 * disagree.
 */
#include "till/forecourt/dispenserstate.h"

#include <array>
#include <utility>

namespace qem::till::forecourt {

namespace {

using S = DispenserState;

// A new state needs a row here and a larger size; without a row its word comes out empty, like
// None's.
constexpr std::array<std::pair<DispenserState, std::string_view>, 16> stateWords{{
    {S::None, ""},
    {S::Idle, "Idle"},
    {S::Call, "Call"},
    {S::PPay, "PPay"},
    {S::Auth, "Auth"},
    {S::Disp, "Disp"},
    {S::Dispens, "Dispens"},
    {S::Money, "Money"},
    {S::Sale, "Sale"},
    {S::Stop, "Stop"},
    {S::Init, "Init"},
    {S::Alone, "Alone"},
    {S::Error, "Error"},
    {S::Disabled, "Disabled"},
    {S::Price, "Price"},
    {S::Var, "Var"},
}};

}  // namespace

std::string_view stateWord(DispenserState state)
{
    for (const auto& [known, word] : stateWords)
        if (known == state)
            return word;
    return {};
}

// Matches the exact spelling, case included; an empty word gives None, not nullopt.
std::optional<DispenserState> stateOfWord(std::string_view word)
{
    for (const auto& [state, known] : stateWords)
        if (known == word)
            return state;
    return std::nullopt;
}

}  // namespace qem::till::forecourt
