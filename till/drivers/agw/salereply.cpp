/*
 * Translates between the pump's sale bytes and three counts in hundredths, in both directions,
 * with one set of positions and widths. Decoding first takes the body from replyBody, then reads
 * the fields and returns both checksums; scaleSale turns the counts into money and litres as a
 * separate step.
 */
#include "till/drivers/agw/salereply.h"

#include "till/drivers/agw/digits.h"
#include "till/drivers/agw/requests.h"

namespace qem::till::drivers::agw {
namespace {

// Positions count from 1, so byte 19 is index 18.
constexpr std::size_t SaleUnread = 2;
constexpr std::size_t SalePriceAt = 3, SalePriceWidth = 4;
constexpr std::size_t SaleMoneyAt = 7, SaleMoneyWidth = 6;
constexpr std::size_t SaleVolumeAt = 13, SaleVolumeWidth = 6;
constexpr std::size_t SaleChecksumAt = 19;
// SaleFields takes the volume before the money, the reverse of their order on the wire.
constexpr common::SaleFields SaleReplyFields{
    {SalePriceAt, SalePriceWidth}, {SaleVolumeAt, SaleVolumeWidth}, {SaleMoneyAt, SaleMoneyWidth}};

}  // namespace

Result<SaleReply> decodeSaleReply(ByteView received)
{
    const Result<ByteView> body = replyBody(received, SaleReplyWaiting);
    if (!body) return body.reason();
    const std::optional<SaleDigits> sale = common::readSaleDigits(*body, SaleReplyFields);
    if (!sale) return Reject::NotDigits;
    return SaleReply{*sale, nibbleSum(body->first(SaleChecksumAt - 1)),
                     static_cast<std::uint8_t>((*body)[SaleChecksumAt - 1] & 0x0F)};
}

Bytes saleReply(const SaleDigits& sale)
{
    Bytes body(SaleUnread, DigitHigh);
    appendDigits(body, sale.unitPrice, SalePriceWidth);
    appendDigits(body, sale.money, SaleMoneyWidth);
    appendDigits(body, sale.volume, SaleVolumeWidth);
    // Summed while the body holds just bytes 1 to 18; 985, 250 and 2463 give 22 + 7 + 15 = 44,
    // sent as 0xEC.
    body.push_back(static_cast<std::uint8_t>(DigitHigh | nibbleSum(body)));
    body.push_back(ReplyEnd);
    return body;
}

Sale scaleSale(const SaleDigits& digits)
{
    return Sale{fromHundredths(digits.unitPrice), digits.volume / 100.0, fromHundredths(digits.money)};
}

}  // namespace qem::till::drivers::agw
