#pragma once
// The Mivotag reader at 9600 baud: the host sends the low byte of the pump's Tag; the reader
// answers nine bytes, of which bytes 3 to 6 are the tag number, a signed 32-bit number with the
// most significant byte first, handed on in decimal. It answers nothing when no tag is presented.

#include "domain/tagframes/tagframe.h"

#include <cstdint>

namespace qem::domain::tagframes::mivo {

inline constexpr std::size_t ReplyBytes = 9;

std::uint8_t requestByte(int tag);

// `reply`: the first nine bytes. Accepted: "123456" for bytes 3 to 6 of 00 01 E2 40.
Result<std::string> decodeReply(ByteView reply);
// Nine bytes for a tag number presented at the reader of that address; the bytes around the
// number are not examined by the host.
Bytes reply(std::uint8_t address, std::int32_t number);

}  // namespace qem::domain::tagframes::mivo
