#pragma once
// The totals answer to command 0x5p: after the dropped first byte, 93 bytes whose low nibbles hold
// the pump's volume totaliser (bytes 5-12) and money totaliser (14-21), each least significant
// digit first, and the check nibble (93) over bytes 1 to 92.

#include "platform/text/currency.h"
#include "till/drivers/gilbarco/digits.h"
#include "till/drivers/gilbarco/result.h"

#include <cstddef>
#include <cstdint>

namespace qem::till::drivers::gilbarco {

// What the host waits for after the command, the dropped first byte included.
inline constexpr std::size_t TotalsAnswerBytes = 94;

// The money total of a pump that has no reading to give.
inline constexpr text::Currency NoMoneyTotal = text::Currency::fromRaw(999999 * text::Currency::Scale);

struct TotalsDigits {
    std::uint32_t volume = 0;  // eight digits
    std::uint32_t money = 0;   // eight digits, hundredths

    friend bool operator==(const TotalsDigits&, const TotalsDigits&) = default;
};

// `received`: everything read after the command, the dropped byte first.
Result<TotalsDigits> decodeTotalsAnswer(ByteView received);

// The pump's answer as it travels after the echo (93 bytes and the closing 0xF0).
Bytes totalsAnswer(const TotalsDigits& totals);

// The volume totaliser counts tenths of a litre with the New format, hundredths without.
double totalLitres(const TotalsDigits& totals, bool newFormat);
text::Currency moneyTotal(const TotalsDigits& totals);

}  // namespace qem::till::drivers::gilbarco
