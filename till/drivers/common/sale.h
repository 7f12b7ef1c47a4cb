#pragma once
// A finished delivery as a pump reports it: unit price, volume and money, each a field of digit
// bytes at the places its maker gives, and the values the driver hands on for posting.

#include "common/linecodec/digitbytes.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <optional>

namespace qem::till::drivers::common {

struct SaleDigits {
    std::uint32_t unitPrice = 0;
    std::uint32_t volume = 0;
    std::uint32_t money = 0;

    friend bool operator==(const SaleDigits&, const SaleDigits&) = default;
};

struct SaleFields {
    linecodec::DigitField unitPrice;
    linecodec::DigitField volume;
    linecodec::DigitField money;
};

// Nothing when any of the three fields holds a nibble above 9.
constexpr std::optional<SaleDigits> readSaleDigits(linecodec::ByteView bytes, const SaleFields& fields)
{
    const auto price = linecodec::readDigitField(bytes, fields.unitPrice);
    const auto volume = linecodec::readDigitField(bytes, fields.volume);
    const auto money = linecodec::readDigitField(bytes, fields.money);
    if (!price || !volume || !money) return std::nullopt;
    return SaleDigits{*price, *volume, *money};
}

struct Sale {
    text::Currency unitPrice;
    double volume = 0;  // litres
    text::Currency money;

    // A sale with a value of 0 is no delivery to post.
    bool hasAllValues() const { return unitPrice > text::Currency() && volume > 0 && money > text::Currency(); }

    friend bool operator==(const Sale&, const Sale&) = default;
};

}  // namespace qem::till::drivers::common
