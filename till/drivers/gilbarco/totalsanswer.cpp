#include "till/drivers/gilbarco/totalsanswer.h"

#include "till/drivers/gilbarco/answerframe.h"

namespace qem::gilbarco {
namespace {

constexpr std::size_t AnswerLength = TotalsAnswerBytes - 1;
constexpr std::size_t VolumeAt = 5, MoneyAt = 14, Width = 8;

// Bytes the host does not decode; they count in the check nibble all the same.
constexpr std::uint8_t Start = 0xFF, VolumeEnd = 0xF6, MoneyEnd = 0xF7, DataEnd = 0xFB;

}  // namespace

Result<TotalsDigits> decodeTotalsAnswer(ByteView received)
{
    const Result<ByteView> answer = checkedAnswer(received, AnswerLength);
    if (!answer) return answer.reason();
    const auto volume = answerField(*answer, VolumeAt, Width);
    const auto money = answerField(*answer, MoneyAt, Width);
    if (!volume || !money) return Reject::NotDigits;
    return TotalsDigits{*volume, *money};
}

Bytes totalsAnswer(const TotalsDigits& totals)
{
    Bytes data{Start};
    data.resize(VolumeAt - 1, DigitHigh);
    appendDigits(data, totals.volume, Width);
    data.push_back(VolumeEnd);
    appendDigits(data, totals.money, Width);
    data.push_back(MoneyEnd);
    data.resize(AnswerLength - 2, DigitHigh);
    data.push_back(DataEnd);
    return sealAnswer(std::move(data));
}

double totalLitres(const TotalsDigits& totals, bool newFormat)
{
    return totals.volume / (newFormat ? 10.0 : 100.0);
}

Currency moneyTotal(const TotalsDigits& totals)
{
    return Currency::fromRaw(static_cast<std::int64_t>(totals.money) * (Currency::Scale / 100));
}

}  // namespace qem::gilbarco
