#include "till/drivers/agw/replyframe.h"

#include <algorithm>
#include <stdexcept>

namespace qem::till::drivers::agw {

Result<ByteView> replyBody(ByteView received, std::size_t needed)
{
    if (received.size() <= ReplyLeadBytes) return Reject::NoReply;
    const ByteView body = received.subspan(ReplyLeadBytes);
    if (body.size() < needed) return Reject::ShortReply;
    return body;
}

Bytes replyTo(ByteView request, ByteView body)
{
    if (request.size() < ReplyLeadBytes) throw std::invalid_argument("an AGW request has at least three bytes");
    // Sized once and filled: growing a three-byte vector trips a false bounds warning of GCC 12
    // in optimised builds.
    Bytes reply(ReplyLeadBytes + body.size());
    const auto afterLead = std::copy_n(request.begin(), ReplyLeadBytes, reply.begin());
    std::copy(body.begin(), body.end(), afterLead);
    return reply;
}

}  // namespace qem::till::drivers::agw
