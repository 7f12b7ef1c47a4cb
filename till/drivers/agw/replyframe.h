#pragma once
// What every reply shares: the driver drops the first three bytes it reads (a loop carries the
// echo of the three-byte request there) and reads a reply only once enough bytes are waiting
// after them; a short reply is never half-read.

#include "till/drivers/agw/digits.h"
#include "till/drivers/agw/result.h"

#include <cstddef>
#include <cstdint>

namespace qem::till::drivers::agw {

inline constexpr std::size_t ReplyLeadBytes = 3;

// The pump closes the replies it builds with this byte, as the till closes its requests; the
// sale reply needs it, being read only when a byte beyond its checksum is waiting.
inline constexpr std::uint8_t ReplyEnd = 0xB0;

// After a clear-hose request the driver drops up to this many bytes and examines none.
inline constexpr std::size_t ClearHoseReplyBytes = 3;

// The bytes after the lead of `received` (everything read after the wait), once at least `needed`
// of them came.
Result<ByteView> replyBody(ByteView received, std::size_t needed);

// A reply as it travels: the echo of the request's first three bytes, then the body.
Bytes replyTo(ByteView request, ByteView body);

}  // namespace qem::till::drivers::agw
