#pragma once
// The sale reply to command 6: after the lead, 19 bytes whose low nibbles hold the unit price
// (bytes 3-6), the money (7-12) and the volume (13-18), each least significant digit first and in
// hundredths, and the checksum (19): the sum of the low nibbles of bytes 1 to 18, modulo 16. Bytes
// 1 and 2 are not interpreted but count in the checksum. The till reads the sale only when more
// than those 19 bytes are waiting, so the pump closes the reply with one more byte.

#include "till/drivers/agw/replyframe.h"
#include "till/drivers/common/sale.h"

#include <cstddef>
#include <cstdint>

namespace qem::till::drivers::agw {

inline constexpr std::size_t SaleReplyBytes = 19;
inline constexpr std::size_t SaleReplyWaiting = SaleReplyBytes + 1;

// Unit price four digits, volume and money six, all in hundredths.
using common::Sale;
using common::SaleDigits;

struct SaleReply {
    SaleDigits digits;
    std::uint8_t checksum = 0;          // computed over bytes 1 to 18
    std::uint8_t receivedChecksum = 0;  // the low nibble of byte 19

    bool checksumMatches() const { return checksum == receivedChecksum; }
};

// `received`: everything read after the wait, the lead first. The checksum is handed back, not
// judged: whether it is compared is the driver's setting.
Result<SaleReply> decodeSaleReply(ByteView received);

// The reply's body as the pump sends it after the lead: the 19 bytes and ReplyEnd. Digits beyond a
// field's width are dropped, as the pump's counters roll over.
Bytes saleReply(const SaleDigits& sale);

Sale scaleSale(const SaleDigits& digits);

}  // namespace qem::till::drivers::agw
