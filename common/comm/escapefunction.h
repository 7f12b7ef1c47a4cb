#pragma once
// The extended functions an owner asks of a port through TComm::SetEscCode, by their numbers.

#include <optional>

namespace qem::comm {

inline constexpr int SETXOFF = 1;
inline constexpr int SETXON = 2;
inline constexpr int SETRTS = 3;
inline constexpr int CLRRTS = 4;
inline constexpr int SETDTR = 5;
inline constexpr int CLRDTR = 6;
inline constexpr int SETBREAK = 8;
inline constexpr int CLRBREAK = 9;

enum class EscapeAction {
    SuspendOutput,  // as if XOFF had been received
    ResumeOutput,
    RaiseRts,
    LowerRts,
    RaiseDtr,
    LowerDtr,
    StartBreak,
    EndBreak,
};

// Nothing for a number the port does not know.
std::optional<EscapeAction> escapeAction(int function);

}  // namespace qem::comm
