#pragma once
// The totaliser reply to command 9, read once more than 9 bytes follow the lead. A single-hose
// pump sends one unused byte, seven digits of tenths of a litre and two spare bytes; a multi-hose
// pump two unused bytes, six digits of whole litres and four spare bytes. Digits travel least
// significant first. The pumps give no money totaliser.

#include "till/drivers/agw/address.h"
#include "till/drivers/agw/replyframe.h"

#include <cstddef>
#include <cstdint>

namespace qem::till::drivers::agw {

inline constexpr std::size_t TotaliserReplyWaiting = 10;

// `received`: everything read after the wait, the lead first; the reading in litres.
Result<double> decodeTotaliserReply(ByteView received, Dispenser dispenser);

// The reply's body as the pump sends it after the lead; `digits` counts tenths of a litre on a
// single-hose pump and litres on a multi-hose one, and rolls over beyond the field's width.
Bytes totaliserReply(Dispenser dispenser, std::uint32_t digits);

}  // namespace qem::till::drivers::agw
