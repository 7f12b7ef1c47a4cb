#pragma once
// The short replies: one data byte for the status (A2), the dispenser type (A0) and the lifted
// hose (A1 at a second address), three for the tag (AF). Each reader takes its reply's line bytes
// from the front of what is waiting; a reply with any complement that does not match is refused
// as a whole and asked again.

#include "common/linecodec/linebytes.h"
#include "till/drivers/tokheim/result.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace qem::till::drivers::tokheim {

using linecodec::ByteView;
using linecodec::Bytes;

inline constexpr std::size_t ByteReplyBytes = 2;  // status, type and hose replies
inline constexpr std::size_t TagReplyBytes = 6;

// The status byte; the loop's status table gives its word (status.h).
Result<std::uint8_t> readStatusReply(ByteView waiting);
Bytes statusReply(std::uint8_t status);

// The type byte, with a reported 172 taken as 156.
Result<int> readDispenserType(ByteView waiting);
Bytes dispenserTypeReply(std::uint8_t type);

// The hose number as the pump gives it (1 to 4 for a lifted hose, 0 for none known).
Result<int> readHoseNumber(ByteView waiting);
Bytes hoseNumberReply(std::uint8_t hose);

// The tag number (255 - d2) x 256 + d1 of the data bytes d1, d2, d3, as decimal text; d3 is not
// used. The numbers 65280 (d1 and d2 both 00) and 255 (both FF) mean no tag: an empty text.
Result<std::string> readTagNumber(ByteView waiting);
inline constexpr unsigned NoTag = 65280;
// Throws std::out_of_range for a number above 65535.
Bytes tagReply(unsigned tagNumber, std::uint8_t unused = 0);

}  // namespace qem::till::drivers::tokheim
