/*
 * Translates an owner's function number into the action for the port; numbers without a constant,
 * such as 0 and 7, reach the default and give nullopt.
 */
#include "common/comm/escapefunction.h"

namespace qem::comm {

std::optional<EscapeAction> escapeAction(int function)
{
    switch (function) {
    case SETXOFF: return EscapeAction::SuspendOutput;
    case SETXON: return EscapeAction::ResumeOutput;
    case SETRTS: return EscapeAction::RaiseRts;
    case CLRRTS: return EscapeAction::LowerRts;
    case SETDTR: return EscapeAction::RaiseDtr;
    case CLRDTR: return EscapeAction::LowerDtr;
    case SETBREAK: return EscapeAction::StartBreak;
    case CLRBREAK: return EscapeAction::EndBreak;
    default: return std::nullopt;
    }
}

}  // namespace qem::comm
