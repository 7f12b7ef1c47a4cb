#pragma once
// A person's nineteen right flags, as stored in their `Attend` row.

#include <array>
#include <cstddef>

namespace qem::domain::staff {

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

}  // namespace qem::domain::staff
