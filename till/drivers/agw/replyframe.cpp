#include "till/drivers/agw/replyframe.h"

#include <stdexcept>

namespace qem::agw {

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
    Bytes reply(request.begin(), request.begin() + ReplyLeadBytes);
    reply.insert(reply.end(), body.begin(), body.end());
    return reply;
}

}  // namespace qem::agw
