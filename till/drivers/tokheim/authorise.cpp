/*
 * Builds the authorise request for a pump and reads one back. Prices and limits are first scaled
 * to whole digits, then packed low byte first in the widths of the dispenser's layout, and
 * complements are added last. The reader works on the request's data, in which the slow-down code
 * comes first, so both directions must keep the same field order.
 */
#include "till/drivers/tokheim/authorise.h"

#include "common/linecodec/linebytes.h"

#include <charconv>

namespace qem::till::drivers::tokheim {
namespace {

using linecodec::ByteOrder;

constexpr std::size_t MaxSlowDownDigits = 2;
constexpr int HexBase = 16;

}  // namespace

// Takes one or two hex digits and nothing else, so "1F" gives 31, while an empty text, "1G" and
// "100" give nothing.
std::optional<std::uint8_t> slowDownCode(std::string_view text)
{
    if (text.empty() || text.size() > MaxSlowDownDigits) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, HexBase);
    // from_chars stops without an error at the first character it cannot use, so the end must be
    // checked as well to refuse "1G".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// The values are scaled in turn, and the first that cannot be formatted ends the call with its own
// reason, so no partly filled digits are returned.
Result<AuthoriseDigits> authoriseDigits(const PumpScaling& scaling, std::uint8_t slowDown, text::Currency price,
                                        text::Currency moneyLimit, double volumeLimit)
{
    const Result<std::uint64_t> priceDigits = scaling.formatPrice(price);
    if (!priceDigits) return priceDigits.reason();
    const Result<std::uint64_t> moneyDigits = scaling.formatMoney(moneyLimit);
    if (!moneyDigits) return moneyDigits.reason();
    const Result<std::uint64_t> volumeDigits = scaling.formatVolume(volumeLimit);
    if (!volumeDigits) return volumeDigits.reason();
    return AuthoriseDigits{slowDown, *priceDigits, *moneyDigits, *volumeDigits};
}

Bytes authoriseRequest(std::uint8_t address, const DispenserLayout& layout, const AuthoriseDigits& digits)
{
    Bytes data = {address, static_cast<std::uint8_t>(Command::Authorise), digits.slowDown};
    // Two digits go into each byte, so a six-digit price takes three bytes.
    linecodec::appendPacked(data, digits.price, layout.priceDigits / 2, ByteOrder::LowFirst);
    linecodec::appendPacked(data, digits.money, layout.moneyDigits / 2, ByteOrder::LowFirst);
    linecodec::appendPacked(data, digits.volume, VolumeDigits / 2, ByteOrder::LowFirst);
    return linecodec::withComplements(data);
}

Result<AuthoriseDigits> readAuthorise(const Request& request, const DispenserLayout& layout)
{
    const std::size_t priceBytes = static_cast<std::size_t>(layout.priceDigits / 2);
    const std::size_t moneyBytes = static_cast<std::size_t>(layout.moneyDigits / 2);
    const ByteView data = request.data;
    // The size must be checked before the data is cut up, because subspan does not check its
    // bounds.
    if (request.command != Command::Authorise || data.size() != furtherDataBytes(Command::Authorise, layout, Loop::A))
        return Reject::BadLayout;
    const auto price = linecodec::readPacked(data.subspan(1, priceBytes), ByteOrder::LowFirst);
    const auto money = linecodec::readPacked(data.subspan(1 + priceBytes, moneyBytes), ByteOrder::LowFirst);
    // Volume takes all that is left. With a four-digit price and six-digit money, price starts at
    // 1, money at 3 and volume at 6.
    const auto volume = linecodec::readPacked(data.subspan(1 + priceBytes + moneyBytes), ByteOrder::LowFirst);
    if (!price || !money || !volume) return Reject::NotDigits;
    return AuthoriseDigits{data[0], *price, *money, *volume};
}

}  // namespace qem::till::drivers::tokheim
