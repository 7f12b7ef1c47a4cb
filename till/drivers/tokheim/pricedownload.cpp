/*
 * Builds the two price downloads and reads them back on the pump side. For a table,
 * priceTableDigits turns prices into pump digits and priceTableRequest packs them; the two readers
 * take a request that is already split into command and further data, and undo the packing. Two
 * digits share a byte, so priceDigits / 2 is the width of a price in bytes throughout.
 */
#include "till/drivers/tokheim/pricedownload.h"

#include "common/linecodec/linebytes.h"

#include <algorithm>
#include <stdexcept>

namespace qem::till::drivers::tokheim {
namespace {

using linecodec::ByteOrder;

constexpr std::size_t PriceTableBytesPerHose = 4;
constexpr std::uint8_t ZeroByte = 0x00;
constexpr int RepeatedPriceDigits = 4;  // a 4-digit table price goes twice, a 6-digit one with 00

void requireMpd(const DispenserLayout& layout)
{
    if (!layout.mpd) throw std::invalid_argument("a price table goes to multi-hose dispensers only");
}

std::size_t priceBytes(const DispenserLayout& layout) { return static_cast<std::size_t>(layout.priceDigits / 2); }

}  // namespace

Bytes unitPriceRequest(std::uint8_t address, const DispenserLayout& layout, std::uint64_t price)
{
    Bytes data = {address, static_cast<std::uint8_t>(Command::UnitPrice)};
    linecodec::appendPacked(data, price, layout.priceDigits / 2, ByteOrder::LowFirst);
    // Growing the data to its fixed length supplies the zero bytes: 2 header, 2 price and 6 zero
    // bytes make 10 for a 4-digit price, 20 on the line. The loop passed here has no effect, as
    // the length of this request does not depend on it.
    data.resize(RequestHeaderBytes + furtherDataBytes(Command::UnitPrice, layout, Loop::A), ZeroByte);
    return linecodec::withComplements(data);
}

Result<HosePrices> priceTableDigits(const PumpScaling& scaling, std::span<const text::Currency> prices)
{
    if (prices.size() > MaxHoses) throw std::invalid_argument("a Tokheim price table has four hoses");
    HosePrices digits{};
    for (std::size_t hose = 0; hose < prices.size(); ++hose) {
        const Result<std::uint64_t> price = scaling.formatPrice(prices[hose]);
        if (!price) return price.reason();
        digits[hose] = *price;
    }
    return digits;
}

Bytes priceTableRequest(std::uint8_t secondAddress, const DispenserLayout& layout, const HosePrices& prices)
{
    requireMpd(layout);
    Bytes data = {secondAddress, static_cast<std::uint8_t>(Command::PriceTable)};
    const int bytes = layout.priceDigits / 2;
    for (std::uint64_t price : prices) {
        linecodec::appendPacked(data, price, bytes, ByteOrder::HighFirst);
        // Either branch fills the hose's four bytes: 1234 goes as 12 34 12 34, and 123456 as 12 34
        // 56 00. A different count would shift the entries of the hoses behind it.
        if (layout.priceDigits == RepeatedPriceDigits)
            linecodec::appendPacked(data, price, bytes, ByteOrder::HighFirst);
        else
            data.push_back(ZeroByte);
    }
    return linecodec::withComplements(data);
}

Result<std::uint64_t> readUnitPrice(const Request& request, const DispenserLayout& layout)
{
    const ByteView data = request.data;
    if (request.command != Command::UnitPrice || data.size() != furtherDataBytes(Command::UnitPrice, layout, Loop::A))
        return Reject::BadLayout;
    // The length check above guarantees that the price bytes are there, so this cut and the one
    // below stay in range.
    const ByteView zeros = data.subspan(priceBytes(layout));
    if (std::any_of(zeros.begin(), zeros.end(), [](std::uint8_t byte) { return byte != ZeroByte; }))
        return Reject::BadLayout;
    const auto price = linecodec::readPacked(data.first(priceBytes(layout)), ByteOrder::LowFirst);
    if (!price) return Reject::NotDigits;
    return *price;
}

Result<HosePrices> readPriceTable(const Request& request, const DispenserLayout& layout)
{
    requireMpd(layout);
    const ByteView data = request.data;
    if (request.command != Command::PriceTable || data.size() != PriceTableBytesPerHose * MaxHoses)
        return Reject::BadLayout;
    const std::size_t bytes = priceBytes(layout);
    HosePrices prices{};
    for (std::size_t hose = 0; hose < MaxHoses; ++hose) {
        const ByteView entry = data.subspan(hose * PriceTableBytesPerHose, PriceTableBytesPerHose);
        const ByteView rest = entry.subspan(bytes);
        // For a 4-digit price the rest is two bytes, compared with the first two of the entry; for
        // a 6-digit price it is one byte, which must be zero.
        const bool restFits = layout.priceDigits == RepeatedPriceDigits
                                  ? std::equal(rest.begin(), rest.end(), entry.begin())
                                  : rest.size() == 1 && rest[0] == ZeroByte;
        if (!restFits) return Reject::BadLayout;
        const auto price = linecodec::readPacked(entry.first(bytes), ByteOrder::HighFirst);
        if (!price) return Reject::NotDigits;
        prices[hose] = *price;
    }
    return prices;
}

}  // namespace qem::till::drivers::tokheim
