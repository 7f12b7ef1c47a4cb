#include "till/drivers/tokheim/displaydata.h"

#include "till/drivers/common/linebytes.h"
#include "till/drivers/tokheim/framedata.h"

namespace qem::tokheim {

Result<DisplayDigits> readDisplayData(ByteView waiting, const DispenserLayout& layout)
{
    const Result<Bytes> data = frontData(waiting, layout.displayReplyBytes);
    if (!data) return data.reason();
    const ByteView fields = *data;
    const auto priceBytes = static_cast<std::size_t>(layout.priceDigits / 2);
    const auto moneyBytes = static_cast<std::size_t>(layout.moneyDigits / 2);
    const auto volumeBytes = static_cast<std::size_t>(VolumeDigits / 2);
    using drivers::ByteOrder;
    const auto price = drivers::readPacked(fields.first(priceBytes), ByteOrder::LowFirst);
    const auto money = drivers::readPacked(fields.subspan(priceBytes, moneyBytes), ByteOrder::LowFirst);
    const auto volume = drivers::readPacked(fields.subspan(priceBytes + moneyBytes, volumeBytes), ByteOrder::LowFirst);
    if (!price || !money || !volume) return Reject::NotDigits;
    return DisplayDigits{*price, *money, *volume, fields.back()};
}

Bytes displayDataReply(const DispenserLayout& layout, const DisplayDigits& digits)
{
    using drivers::ByteOrder;
    Bytes data;
    drivers::appendPacked(data, digits.price, layout.priceDigits / 2, ByteOrder::LowFirst);
    drivers::appendPacked(data, digits.money, layout.moneyDigits / 2, ByteOrder::LowFirst);
    drivers::appendPacked(data, digits.volume, VolumeDigits / 2, ByteOrder::LowFirst);
    data.push_back(digits.further);
    return drivers::withComplements(data);
}

drivers::Sale displayedSale(const PumpScaling& scaling, const DisplayDigits& digits)
{
    return drivers::Sale{scaling.parsePrice(digits.price), scaling.parseDisplayVolume(digits.volume),
                         scaling.parseMoney(digits.money)};
}

}  // namespace qem::tokheim
