// Sale and totals answers: field order, digit order, scaling, and refusal of every answer that
// is missing, short or corrupted.

#include "till/drivers/gilbarco/digits.h"
#include "till/drivers/gilbarco/saleanswer.h"
#include "till/drivers/gilbarco/totalsanswer.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::gilbarco {
namespace {

constexpr std::uint8_t Echo = 0x43;  // the sale command to pump 3, read back first

// Pump 3's sale: unit price 1234, volume 003000, money 037020; the undecoded bytes hold
// arbitrary values that still count in the check nibble (0xEF).
const Bytes SaleFromPump3 = {
    0xFF, 0xE1, 0xF8, 0xE3, 0xE2, 0xF9, 0xE0, 0xE1, 0xE0, 0xE0, 0xF4, 0xE5,  // 1-12
    0xE4, 0xE3, 0xE2, 0xE1,                                                  // 13-16 price
    0xF6,                                                                    // 17
    0xE0, 0xE0, 0xE0, 0xE3, 0xE0, 0xE0,                                      // 18-23 volume
    0xF7,                                                                    // 24
    0xE0, 0xE2, 0xE0, 0xE7, 0xE3, 0xE0,                                      // 25-30 money
    0xFB, 0xEF,                                                              // 31, 32 check
};

Bytes received(const Bytes& answer)
{
    Bytes bytes{Echo};
    bytes.insert(bytes.end(), answer.begin(), answer.end());
    bytes.push_back(0xF0);
    return bytes;
}

// Volume totaliser 00123456, money totaliser 00987654, check nibble 0.
const Bytes TotalsFromPump3 = {
    0xFF, 0xE1, 0xE2, 0xF3, 0xE6, 0xE5, 0xE4, 0xE3, 0xE2, 0xE1, 0xE0, 0xE0,
    0xF6, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xE0, 0xE0, 0xF7, 0xE4, 0xE3,
    0xE2, 0xE1, 0xE5, 0xE8, 0xE7, 0xE3, 0xE2, 0xE7, 0xF7, 0xE9, 0xE3, 0xE2,
    0xFD, 0xE1, 0xE9, 0xE2, 0xE0, 0xE3, 0xF3, 0xF5, 0xE3, 0xE3, 0xE3, 0xF7,
    0xE5, 0xE2, 0xE5, 0xE9, 0xE9, 0xE5, 0xE5, 0xF8, 0xE2, 0xE2, 0xE0, 0xF6,
    0xF1, 0xE6, 0xE9, 0xF8, 0xE2, 0xE3, 0xE3, 0xF8, 0xE5, 0xF5, 0xE1, 0xE5,
    0xF1, 0xE1, 0xE8, 0xE2, 0xE8, 0xE5, 0xE1, 0xE4, 0xF3, 0xE1, 0xF9, 0xF1,
    0xE9, 0xE4, 0xE6, 0xE0, 0xF6, 0xF3, 0xFA, 0xFB, 0xE0,
};

// Every single changed nibble of the answer (digits, undecoded bytes, the check itself) is caught.
template <class Decode>
void expectEveryChangedNibbleRefused(const Bytes& answer, Decode decode)
{
    for (std::size_t at = 0; at < answer.size(); ++at) {
        Bytes corrupted = answer;
        corrupted[at] = static_cast<std::uint8_t>((corrupted[at] & 0xF0) | ((corrupted[at] + 3) & 0x0F));
        const auto decoded = decode(received(corrupted));
        ASSERT_FALSE(decoded) << "byte " << at + 1;
        EXPECT_EQ(decoded.reason(), Reject::BadCheck) << "byte " << at + 1;
    }
}

// A frame cut anywhere, or with nothing after the echo, is refused for its length.
template <class Decode>
void expectIncompleteRefused(const Bytes& answer, Decode decode)
{
    EXPECT_EQ(decode(Bytes{}).reason(), Reject::NoAnswer);
    EXPECT_EQ(decode(Bytes{Echo}).reason(), Reject::NoAnswer);
    for (std::size_t kept : {std::size_t{1}, answer.size() / 2, answer.size() - 1}) {
        Bytes cut{Echo};
        cut.insert(cut.end(), answer.begin(), answer.begin() + static_cast<std::ptrdiff_t>(kept));
        EXPECT_EQ(decode(cut).reason(), Reject::ShortAnswer) << kept;
    }
}

// A nibble above 9 in a value field, with the check nibble made to fit it.
Bytes withGarbledDigit(Bytes answer, std::size_t byteNumber)
{
    answer[byteNumber - 1] = 0xEA;
    answer.back() = DigitHigh | checkNibble(ByteView(answer).first(answer.size() - 1));
    return answer;
}

TEST(SaleAnswer, DecodesPriceVolumeAndMoneyLeastSignificantDigitFirst)
{
    const auto sale = decodeSaleAnswer(received(SaleFromPump3));
    ASSERT_TRUE(sale);
    EXPECT_EQ(*sale, (SaleDigits{1234, 3000, 37020}));
    EXPECT_EQ(SaleAnswerBytes, SaleFromPump3.size() + 1);
}

TEST(SaleAnswer, TheNewFormatCountsHundredthsAndTheOldThousandths)
{
    const SaleDigits digits{1234, 3000, 37020};
    EXPECT_EQ(scaleSale(digits, true), (Sale{text::Currency::fromRaw(123400), 30.0, text::Currency::fromRaw(3702000)}));
    EXPECT_EQ(scaleSale(digits, false), (Sale{text::Currency::fromRaw(12340), 3.0, text::Currency::fromRaw(370200)}));
}

TEST(SaleAnswer, Mod87TakesTheConfiguredPriceAndRoundsTheMoneyToOneDecimal)
{
    const text::Currency configured = text::Currency::fromRaw(123400);  // 12.34
    // 3.00 litres: 37.02 is stored as 37.00, whatever price and money the pump reported.
    const Sale reported{text::Currency::fromRaw(99900), 3.0, text::Currency::fromRaw(299700)};
    EXPECT_EQ(mod87Sale(reported, configured), (Sale{configured, 3.0, text::Currency::fromRaw(370000)}));
    // 2.50 litres: 30.85 goes up to 30.90.
    EXPECT_EQ(mod87Sale(Sale{configured, 2.5, text::Currency()}, configured).money, text::Currency::fromRaw(309000));
}

TEST(SaleAnswer, WhatThePumpSendsReadsBackUnchanged)
{
    for (const SaleDigits& digits : {SaleDigits{}, SaleDigits{999, 1, 999}, SaleDigits{1234, 3000, 37020},
                                     SaleDigits{9999, 999999, 999999}}) {
        const Bytes answer = saleAnswer(digits);
        ASSERT_EQ(answer.size(), SaleAnswerBytes);  // 32 bytes and the closing 0xF0
        EXPECT_EQ(answer.back(), 0xF0);
        Bytes withEcho{Echo};
        withEcho.insert(withEcho.end(), answer.begin(), answer.end());
        EXPECT_EQ(*decodeSaleAnswer(withEcho), digits);
    }
}

TEST(SaleAnswer, RefusesMissingShortCorruptedAndGarbledAnswers)
{
    auto decode = [](const Bytes& bytes) { return decodeSaleAnswer(bytes); };
    expectIncompleteRefused(SaleFromPump3, decode);
    expectEveryChangedNibbleRefused(SaleFromPump3, decode);
    for (std::size_t field : {13, 18, 30}) {
        const auto decoded = decode(received(withGarbledDigit(SaleFromPump3, field)));
        ASSERT_FALSE(decoded) << field;
        EXPECT_EQ(decoded.reason(), Reject::NotDigits) << field;
    }
    // Byte 12 is not a value: a nibble above 9 there is no fault.
    EXPECT_TRUE(decode(received(withGarbledDigit(SaleFromPump3, 12))));
}

TEST(TotalsAnswer, DecodesBothTotalisersAndScalesThem)
{
    const auto totals = decodeTotalsAnswer(received(TotalsFromPump3));
    ASSERT_TRUE(totals);
    EXPECT_EQ(*totals, (TotalsDigits{123456, 987654}));
    EXPECT_EQ(TotalsAnswerBytes, TotalsFromPump3.size() + 1);
    EXPECT_DOUBLE_EQ(totalLitres(*totals, true), 12345.6);
    EXPECT_DOUBLE_EQ(totalLitres(*totals, false), 1234.56);
    EXPECT_EQ(moneyTotal(*totals), text::Currency::fromRaw(98765400));
    EXPECT_EQ(moneyTotal(TotalsDigits{0, 99999900}), NoMoneyTotal);
}

TEST(TotalsAnswer, WhatThePumpSendsReadsBackUnchanged)
{
    for (const TotalsDigits& digits : {TotalsDigits{}, TotalsDigits{123456, 987654}, TotalsDigits{99999999, 99999999}}) {
        const Bytes answer = totalsAnswer(digits);
        ASSERT_EQ(answer.size(), TotalsAnswerBytes);
        Bytes withEcho{Echo};
        withEcho.insert(withEcho.end(), answer.begin(), answer.end());
        EXPECT_EQ(*decodeTotalsAnswer(withEcho), digits);
    }
}

TEST(TotalsAnswer, RefusesMissingShortCorruptedAndGarbledAnswers)
{
    auto decode = [](const Bytes& bytes) { return decodeTotalsAnswer(bytes); };
    expectIncompleteRefused(TotalsFromPump3, decode);
    expectEveryChangedNibbleRefused(TotalsFromPump3, decode);
    for (std::size_t field : {5, 12, 14, 21}) {
        const auto decoded = decode(received(withGarbledDigit(TotalsFromPump3, field)));
        ASSERT_FALSE(decoded) << field;
        EXPECT_EQ(decoded.reason(), Reject::NotDigits) << field;
    }
}

}  // namespace
}  // namespace qem::till::drivers::gilbarco
