#pragma once
// The status reply: the low nibble of the byte after the lead is the pump's (or hose's) status.

#include "till/drivers/agw/replyframe.h"

#include <cstdint>
#include <string_view>

namespace qem::till::drivers::agw {

enum class Status : std::uint8_t {
    Error = 0x0,  // also every code without a word of its own
    Idle = 0x1,
    Call = 0x2,   // nozzle lifted
    Disp = 0x3,   // delivering
    Money = 0x4,  // the delivery has ended; its sale can be read
    Alone = 0x5,  // the pump runs in stand-alone mode
    Sale = 0x8,
};

Status statusOfCode(std::uint8_t code);

// "Error", "Idle", "Call", "Disp", "Money", "Alone", "Sale": the words the till shows and stores.
std::string_view statusWord(Status status);

// `received`: everything read after the wait, the lead first. No fourth byte is no reply, which the
// poll takes as "Error".
Result<Status> decodeStatusReply(ByteView received);

// The reply's body as the pump sends it after the lead.
Bytes statusReply(Status status);

}  // namespace qem::till::drivers::agw
