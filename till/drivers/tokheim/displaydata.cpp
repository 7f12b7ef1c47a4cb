/*
 * Turns a display-data reply into digits and back, with the layout setting the field widths, and
 * turns the digits into a sale. Reading and building use the same field order, so a change to one
 * needs the same change in the other.
 */
#include "till/drivers/tokheim/displaydata.h"

#include "common/linecodec/linebytes.h"
#include "till/drivers/tokheim/framedata.h"

namespace qem::till::drivers::tokheim {

Result<DisplayDigits> readDisplayData(ByteView waiting, const DispenserLayout& layout)
{
    const Result<Bytes> data = frontData(waiting, layout.displayReplyBytes);
    if (!data) return data.reason();
    // A view into data, which must outlive it; the digits returned are copies.
    const ByteView fields = *data;
    // Two digits share a byte, so a 4-digit price takes two bytes.
    const auto priceBytes = static_cast<std::size_t>(layout.priceDigits / 2);
    const auto moneyBytes = static_cast<std::size_t>(layout.moneyDigits / 2);
    const auto volumeBytes = static_cast<std::size_t>(VolumeDigits / 2);
    using linecodec::ByteOrder;
    const auto price = linecodec::readPacked(fields.first(priceBytes), ByteOrder::LowFirst);
    const auto money = linecodec::readPacked(fields.subspan(priceBytes, moneyBytes), ByteOrder::LowFirst);
    const auto volume = linecodec::readPacked(fields.subspan(priceBytes + moneyBytes, volumeBytes), ByteOrder::LowFirst);
    // One unreadable field rejects the whole reply, so no partial sale gets out.
    if (!price || !money || !volume) return Reject::NotDigits;
    return DisplayDigits{*price, *money, *volume, fields.back()};
}

Bytes displayDataReply(const DispenserLayout& layout, const DisplayDigits& digits)
{
    using linecodec::ByteOrder;
    Bytes data;
    // A price of 1234 goes out as 34 then 12, in hexadecimal.
    linecodec::appendPacked(data, digits.price, layout.priceDigits / 2, ByteOrder::LowFirst);
    linecodec::appendPacked(data, digits.money, layout.moneyDigits / 2, ByteOrder::LowFirst);
    linecodec::appendPacked(data, digits.volume, VolumeDigits / 2, ByteOrder::LowFirst);
    data.push_back(digits.further);
    return linecodec::withComplements(data);
}

common::Sale displayedSale(const PumpScaling& scaling, const DisplayDigits& digits)
{
    // Sale takes the volume before the money, unlike the reply.
    return common::Sale{scaling.parsePrice(digits.price), scaling.parseDisplayVolume(digits.volume),
                         scaling.parseMoney(digits.money)};
}

}  // namespace qem::till::drivers::tokheim
