#include "till/drivers/gilbarco/saleanswer.h"

#include "till/drivers/gilbarco/answerframe.h"

namespace qem::gilbarco {
namespace {

constexpr std::size_t AnswerLength = SaleAnswerBytes - 1;
constexpr std::size_t PriceAt = 13, PriceWidth = 4;
constexpr std::size_t VolumeAt = 18, VolumeWidth = 6;
constexpr std::size_t MoneyAt = 25, MoneyWidth = 6;

// Bytes the host does not decode; they count in the check nibble all the same.
constexpr std::uint8_t Start = 0xFF, PriceEnd = 0xF6, VolumeEnd = 0xF7, DataEnd = 0xFB;

}  // namespace

Result<SaleDigits> decodeSaleAnswer(ByteView received)
{
    const Result<ByteView> answer = checkedAnswer(received, AnswerLength);
    if (!answer) return answer.reason();
    const auto price = answerField(*answer, PriceAt, PriceWidth);
    const auto volume = answerField(*answer, VolumeAt, VolumeWidth);
    const auto money = answerField(*answer, MoneyAt, MoneyWidth);
    if (!price || !volume || !money) return Reject::NotDigits;
    return SaleDigits{*price, *volume, *money};
}

Bytes saleAnswer(const SaleDigits& sale)
{
    Bytes data{Start};
    data.resize(PriceAt - 1, DigitHigh);
    appendDigits(data, sale.unitPrice, PriceWidth);
    data.push_back(PriceEnd);
    appendDigits(data, sale.volume, VolumeWidth);
    data.push_back(VolumeEnd);
    appendDigits(data, sale.money, MoneyWidth);
    data.push_back(DataEnd);
    return sealAnswer(std::move(data));
}

Sale scaleSale(const SaleDigits& digits, bool newFormat)
{
    const std::int64_t rawPerDigit = Currency::Scale / (newFormat ? 100 : 1000);
    const double perDigit = newFormat ? 100.0 : 1000.0;
    return Sale{Currency::fromRaw(digits.unitPrice * rawPerDigit), digits.volume / perDigit,
                Currency::fromRaw(digits.money * rawPerDigit)};
}

Sale mod87Sale(const Sale& reported, Currency configuredPrice)
{
    return Sale{configuredPrice, reported.volume, (configuredPrice * reported.volume).roundedTo(1)};
}

}  // namespace qem::gilbarco
