#pragma once
// What the tag readers' frames share: the reasons a reply is refused, and the tag number of the
// readers that send six tag bytes: twelve upper-case hex digits, the last byte received first.

#include "common/linecodec/codecresult.h"
#include "common/linecodec/linebytes.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qem::domain::tagframes {

using linecodec::Bytes;
using linecodec::ByteView;

enum class Reject {
    AddressOutOfRange,  // the pump's reader or head does not fit the address byte
    ShortReply,         // fewer bytes than the reply has
    BadCheck,           // the check byte does not match the tag bytes
    MissingCheck,       // no check byte came, and the check is asked for
    BadEcho,            // the reader did not echo the request as it was sent
};

// A short English text for logs and messages.
std::string_view describe(Reject reason);

template <class T>
using Result = linecodec::CodecResult<T, Reject>;

inline constexpr std::size_t SixTagBytes = 6;

// "060504030201" for the bytes 01 02 03 04 05 06 as received; empty for six zero bytes, which a
// reader sends when no tag is presented. Throws std::invalid_argument unless there are six.
std::string sixByteTag(ByteView received);
// The six bytes as a reader sends them for such a tag number; throws std::invalid_argument for a
// text that is not twelve hex digits.
Bytes sixByteTagBytes(std::string_view tag);

}  // namespace qem::domain::tagframes
