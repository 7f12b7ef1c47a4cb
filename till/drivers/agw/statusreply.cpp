/*
 * Converts between the pump's status nibble, the Status values and the till's words. A code that
 * matches no enumerator becomes Status::Error, so an odd code still decodes successfully; only a
 * missing byte gives a refusal.
 */
#include "till/drivers/agw/statusreply.h"

namespace qem::till::drivers::agw {

Status statusOfCode(std::uint8_t code)
{
    // Status has a fixed underlying type, so casting an unlisted code is well defined and it
    // simply matches no case.
    switch (static_cast<Status>(code)) {
    case Status::Idle:
    case Status::Call:
    case Status::Disp:
    case Status::Money:
    case Status::Alone:
    case Status::Sale: return static_cast<Status>(code);
    case Status::Error: break;
    }
    return Status::Error;
}

std::string_view statusWord(Status status)
{
    switch (status) {
    case Status::Error: return "Error";
    case Status::Idle: return "Idle";
    case Status::Call: return "Call";
    case Status::Disp: return "Disp";
    case Status::Money: return "Money";
    case Status::Alone: return "Alone";
    case Status::Sale: return "Sale";
    }
    return "Error";
}

Result<Status> decodeStatusReply(ByteView received)
{
    const Result<ByteView> body = replyBody(received, 1);
    if (!body) return body.reason();
    // The high nibble is dropped: 0x18 gives 8, Sale.
    return statusOfCode(body->front() & 0x0F);
}

Bytes statusReply(Status status)
{
    return {static_cast<std::uint8_t>(DigitHigh | static_cast<std::uint8_t>(status))};
}

}  // namespace qem::till::drivers::agw
