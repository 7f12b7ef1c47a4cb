#pragma once
// The authorise-with-preset request (A5) to the pump's address: the slow-down code, the unit
// price, the money limit and the volume limit, each number low-order byte first. 11 data bytes
// for the 4-digit models (22 line bytes), 13 for the 6-digit ones (26).

#include "platform/text/currency.h"
#include "till/drivers/tokheim/dispensertype.h"
#include "till/drivers/tokheim/requests.h"
#include "till/drivers/tokheim/result.h"
#include "till/drivers/tokheim/scaling.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace qem::till::drivers::tokheim {

struct AuthoriseDigits {
    std::uint8_t slowDown = 0;
    std::uint64_t price = 0;
    std::uint64_t money = 0;
    std::uint64_t volume = 0;

    friend bool operator==(const AuthoriseDigits&, const AuthoriseDigits&) = default;
};

// Pump<n>.Ini [Prot] TokSlow when the pump's file has none.
inline constexpr std::string_view DefaultTokSlowLoopA = "14";
inline constexpr std::string_view DefaultTokSlowLoopB = "70";

// A TokSlow text: one or two hexadecimal digits; nothing for any other text.
std::optional<std::uint8_t> slowDownCode(std::string_view text);

// [Bulk] Enable: a 4-digit single-hose pump is authorised for these, whatever its grade's price.
inline constexpr text::Currency BulkPrice = text::Currency::fromRaw(1 * text::Currency::Scale);
inline constexpr double BulkVolumeLimit = 9999.99;
inline constexpr text::Currency BulkMoneyLimit = text::Currency::fromRaw(999999 * text::Currency::Scale / 100);

// The digits of an authorisation: refused when the price is (scaling.h) or the codes give no
// text; the limits always go, as their fields' largest values when wider.
Result<AuthoriseDigits> authoriseDigits(const PumpScaling& scaling, std::uint8_t slowDown, text::Currency price,
                                        text::Currency moneyLimit, double volumeLimit);

// Throws std::out_of_range when a number does not fit its field (authoriseDigits never gives one).
Bytes authoriseRequest(std::uint8_t address, const DispenserLayout& layout, const AuthoriseDigits& digits);

// Pump side: the fields of an A5 request read whole.
Result<AuthoriseDigits> readAuthorise(const Request& request, const DispenserLayout& layout);

}  // namespace qem::till::drivers::tokheim
