#pragma once
// The cashier's nineteen right flags, as loaded from the `Attend` row at log-in, and the rule by
// which a guarded function tests its right.

#include <array>
#include <string>

namespace qem::till::accounts {

// Right n is the `Attend` field named n in words (`One` .. `Nineteen`).
enum class Right {
    One = 1, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten,
    Eleven, Twelve, Thirteen, Fourteen, Fifteen, Sixteen, Seventeen, Eighteen, Nineteen,
};

inline constexpr int kRightCount = 19;

class RightFlags {
public:
    bool has(Right right) const { return flags_[slot(right)]; }
    void set(Right right, bool held) { flags_[slot(right)] = held; }
    friend bool operator==(const RightFlags&, const RightFlags&) = default;

private:
    static std::size_t slot(Right right) { return static_cast<std::size_t>(right) - 1; }
    std::array<bool, kRightCount> flags_{};
};

// Functions that grant themselves their right when rights are not enforced; the others (End Of
// Shift, the main menu's entries and the supervisor check) follow the rights even then.
bool selfGranted(Right right);

// The text of the no-rights box shown when a guarded function is refused.
std::string noRightsWarningText();

}  // namespace qem::till::accounts
