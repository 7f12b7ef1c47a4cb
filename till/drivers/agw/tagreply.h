#pragma once
// The tag reply to command B, read once more than 15 bytes came in all: after the lead, 0xD0 + the
// pump digit, 0xE1, then twelve characters, one in each byte's low nibble. Characters 1-4 are the
// hexadecimal number A, 5-8 the number B (most significant first), 9-12 are not used. The tag
// number is A in decimal followed by B in decimal, so different pairs can give one number
// (0001/0017 and 000C/0003 both give "123"); tags are enrolled by that number.

#include "till/drivers/agw/replyframe.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace qem::till::drivers::agw {

inline constexpr std::size_t TagReplyWaiting = 13;  // after the lead: 16 bytes in all
inline constexpr std::uint8_t TagHigh = 0xD0;
inline constexpr std::uint8_t TagSecondByte = 0xE1;

struct TagCode {
    std::uint16_t a = 0;
    std::uint16_t b = 0;
};

std::string tagNumber(TagCode tag);

// `received`: everything read after the wait, the lead first. A reply of both numbers zero is no
// tag.
Result<std::string> decodeTagReply(ByteView received, int pump);

// The reply's body as pump `pump` sends it after the lead: 14 bytes.
Bytes tagReply(int pump, TagCode tag);

}  // namespace qem::till::drivers::agw
