#pragma once
// Every byte on the loop travels followed by its complement; a reply is data bytes only, with no
// address, echo, length or checksum. A reader looks at what is waiting, takes its reply's (or a
// request's) line bytes from the front and refuses the whole when any complement does not match.

#include "common/linecodec/linebytes.h"
#include "till/drivers/tokheim/result.h"

#include <cstddef>

namespace qem::till::drivers::tokheim {

using linecodec::ByteView;
using linecodec::Bytes;

// The data bytes of the first `lineBytes` bytes of `waiting`.
Result<Bytes> frontData(ByteView waiting, std::size_t lineBytes);

}  // namespace qem::till::drivers::tokheim
