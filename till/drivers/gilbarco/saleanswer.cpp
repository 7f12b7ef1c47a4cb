/*
 * Reads a sale from a pump's answer, builds such an answer, and converts the digits to money and
 * volume. Received bytes pass the length and check tests first, then the digit test, so scaling
 * gets plain numbers. The scaled sale can then be repriced from the configured price.
 */
#include "till/drivers/gilbarco/saleanswer.h"

#include "till/drivers/gilbarco/answerframe.h"

namespace qem::till::drivers::gilbarco {
namespace {

constexpr std::size_t SaleAnswerLength = SaleAnswerBytes - 1;
constexpr std::size_t SalePriceAt = 13, SalePriceWidth = 4;
// Positions count from 1, with one separator between fields: 13 + 4 + 1 = 18 and 18 + 6 + 1 = 25.
// saleAnswer appends by width and relies on this.
constexpr std::size_t SaleVolumeAt = 18, SaleVolumeWidth = 6;
constexpr std::size_t SaleMoneyAt = 25, SaleMoneyWidth = 6;
constexpr common::SaleFields SaleAnswerFields{
    {SalePriceAt, SalePriceWidth}, {SaleVolumeAt, SaleVolumeWidth}, {SaleMoneyAt, SaleMoneyWidth}};

// Bytes the host does not decode; they count in the check nibble all the same.
constexpr std::uint8_t SaleStart = 0xFF, SalePriceEnd = 0xF6, SaleVolumeEnd = 0xF7, SaleDataEnd = 0xFB;

}  // namespace

Result<SaleDigits> decodeSaleAnswer(ByteView received)
{
    const Result<ByteView> answer = checkedAnswer(received, SaleAnswerLength);
    if (!answer) return answer.reason();
    const std::optional<SaleDigits> sale = common::readSaleDigits(*answer, SaleAnswerFields);
    if (!sale) return Reject::NotDigits;
    return *sale;
}

Bytes saleAnswer(const SaleDigits& sale)
{
    Bytes data{SaleStart};
    // Fills up to byte 12, so the price starts at 13.
    data.resize(SalePriceAt - 1, DigitHigh);
    appendDigits(data, sale.unitPrice, SalePriceWidth);
    data.push_back(SalePriceEnd);
    appendDigits(data, sale.volume, SaleVolumeWidth);
    data.push_back(SaleVolumeEnd);
    appendDigits(data, sale.money, SaleMoneyWidth);
    data.push_back(SaleDataEnd);
    return sealAnswer(std::move(data));
}

Sale scaleSale(const SaleDigits& digits, bool newFormat)
{
    // 100 raw units per digit in the new format, 10 in the old: 1234 becomes 12.34 or 1.234.
    const std::int64_t rawPerDigit = text::Currency::Scale / (newFormat ? 100 : 1000);
    const double perDigit = newFormat ? 100.0 : 1000.0;
    return Sale{text::Currency::fromRaw(digits.unitPrice * rawPerDigit), digits.volume / perDigit,
                text::Currency::fromRaw(digits.money * rawPerDigit)};
}

Sale mod87Sale(const Sale& reported, text::Currency configuredPrice)
{
    return Sale{configuredPrice, reported.volume, (configuredPrice * reported.volume).roundedTo(1)};
}

}  // namespace qem::till::drivers::gilbarco
