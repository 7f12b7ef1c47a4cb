/*
 * Reads a pump's totals answer into two eight-digit numbers, builds the same answer from them, and
 * scales them to litres and money. Reading and building share the position constants, so a change
 * to the layout moves both.
 */
#include "till/drivers/gilbarco/totalsanswer.h"

#include "till/drivers/gilbarco/answerframe.h"

namespace qem::till::drivers::gilbarco {
namespace {

constexpr std::size_t TotalsAnswerLength = TotalsAnswerBytes - 1;
constexpr std::size_t TotalsVolumeAt = 5, TotalsMoneyAt = 14, TotalsWidth = 8;

// Bytes the host does not decode; they count in the check nibble all the same.
constexpr std::uint8_t TotalsStart = 0xFF, TotalsVolumeEnd = 0xF6, TotalsMoneyEnd = 0xF7, TotalsDataEnd = 0xFB;

}  // namespace

Result<TotalsDigits> decodeTotalsAnswer(ByteView received)
{
    const Result<ByteView> answer = checkedAnswer(received, TotalsAnswerLength);
    if (!answer) return answer.reason();
    const auto volume = linecodec::readDigitField(*answer, {TotalsVolumeAt, TotalsWidth});
    const auto money = linecodec::readDigitField(*answer, {TotalsMoneyAt, TotalsWidth});
    if (!volume || !money) return Reject::NotDigits;
    return TotalsDigits{*volume, *money};
}

Bytes totalsAnswer(const TotalsDigits& totals)
{
    Bytes data{TotalsStart};
    // Positions count from 1: the start byte and three filler bytes put the first volume digit at
    // 5.
    data.resize(TotalsVolumeAt - 1, DigitHigh);
    appendDigits(data, totals.volume, TotalsWidth);
    data.push_back(TotalsVolumeEnd);
    appendDigits(data, totals.money, TotalsWidth);
    data.push_back(TotalsMoneyEnd);
    // Filler up to byte 91 makes the end mark byte 92, the last one under the check nibble.
    data.resize(TotalsAnswerLength - 2, DigitHigh);
    data.push_back(TotalsDataEnd);
    return sealAnswer(std::move(data));
}

double totalLitres(const TotalsDigits& totals, bool newFormat)
{
    // A count of 12345 is 1234.5 litres with the New format and 123.45 without.
    return totals.volume / (newFormat ? 10.0 : 100.0);
}

text::Currency moneyTotal(const TotalsDigits& totals)
{
    return text::Currency::fromRaw(static_cast<std::int64_t>(totals.money) * (text::Currency::Scale / 100));
}

}  // namespace qem::till::drivers::gilbarco
