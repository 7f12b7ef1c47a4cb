// Sale replies: field order and digit order, the 19-byte gate and the checksum over bytes 1 to 18.

#include "till/drivers/agw/requests.h"
#include "till/drivers/agw/salereply.h"
#include "till/drivers/agw/tests/codeccheck.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::agw {
namespace {

// Pump 1's sale: unit price 9.85, money 24.63, 2.50 litres. Bytes 1 and 2 hold arbitrary values
// that count in the checksum: 8 + 22 + 15 + 7 = 52, 4 modulo 16.
const Bytes SaleOfPump1 = {
    0x31, 0xE7,                          // 1-2, not interpreted
    0xE5, 0xE8, 0xE9, 0xE0,              // 3-6 unit price 0985
    0xE3, 0xE6, 0xE4, 0xE2, 0xE0, 0xE0,  // 7-12 money 002463
    0xE0, 0xE5, 0xE2, 0xE0, 0xE0, 0xE0,  // 13-18 volume 000250
    0xE4,                                // 19 checksum
    0xB0,                                // the byte that lets the till read the 19
};

Bytes saleReceived(const Bytes& body)
{
    return replyTo(plainRequest(1, 1, Command::SaleData), body);
}

TEST(SaleReply, DecodesPriceMoneyAndVolumeLeastSignificantDigitFirst)
{
    const auto reply = decodeSaleReply(saleReceived(SaleOfPump1));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->digits, (SaleDigits{985, 250, 2463}));
    EXPECT_TRUE(reply->checksumMatches());
    EXPECT_EQ(reply->checksum, 0x4);
    EXPECT_EQ(scaleSale(reply->digits),
              (Sale{text::Currency::fromRaw(98500), 2.5, text::Currency::fromRaw(246300)}));
}

TEST(SaleReply, IsReadOnlyWhenMoreThanNineteenBytesFollowTheLead)
{
    const Bytes nineteen(SaleOfPump1.begin(), SaleOfPump1.begin() + 19);
    EXPECT_EQ(decodeSaleReply(saleReceived(nineteen)).reason(), Reject::ShortReply);
    EXPECT_EQ(decodeSaleReply(saleReceived({0xE0})).reason(), Reject::ShortReply);
    EXPECT_EQ(decodeSaleReply(saleReceived({})).reason(), Reject::NoReply);
    EXPECT_EQ(decodeSaleReply(Bytes{}).reason(), Reject::NoReply);
    EXPECT_TRUE(decodeSaleReply(saleReceived(SaleOfPump1)));  // 20
    Bytes longer = SaleOfPump1;
    longer.push_back(0xE0);
    EXPECT_EQ(decodeSaleReply(saleReceived(longer))->digits, (SaleDigits{985, 250, 2463}));
}

TEST(SaleReply, EveryChangedNibbleOfBytesOneToNineteenBreaksTheChecksum)
{
    for (std::size_t byteNumber = 1; byteNumber <= SaleReplyBytes; ++byteNumber) {
        const std::uint8_t original = SaleOfPump1[byteNumber - 1];
        // Another decimal digit, so the reply still decodes and only the checksum tells.
        const auto changed = static_cast<std::uint8_t>((original & 0xF0) | ((original & 0x0F) + 1) % 10);
        const auto reply = decodeSaleReply(saleReceived(changedAt(SaleOfPump1, byteNumber - 1, changed)));
        ASSERT_TRUE(reply) << "byte " << byteNumber;
        EXPECT_FALSE(reply->checksumMatches()) << "byte " << byteNumber;
    }
    // The closing byte 20 is outside the checksum.
    EXPECT_TRUE(decodeSaleReply(saleReceived(changedAt(SaleOfPump1, 19, 0xE9)))->checksumMatches());
}

TEST(SaleReply, ANibbleAboveNineInAValueIsNoSale)
{
    for (std::size_t byteNumber : {3, 6, 7, 12, 13, 18}) {
        expectRefused(decodeSaleReply(saleReceived(changedAt(SaleOfPump1, byteNumber - 1, 0xEA))), Reject::NotDigits,
                      "byte " + std::to_string(byteNumber));
    }
    // Bytes 1 and 2 are no values.
    EXPECT_TRUE(decodeSaleReply(saleReceived(changedAt(SaleOfPump1, 1, 0xEF))));
}

TEST(SaleReply, WhatThePumpSendsReadsBackWithAMatchingChecksum)
{
    for (const SaleDigits& digits : {SaleDigits{}, SaleDigits{985, 250, 2463}, SaleDigits{9999, 999999, 999999},
                                     SaleDigits{1, 1, 1}}) {
        const Bytes body = saleReply(digits);
        ASSERT_EQ(body.size(), SaleReplyWaiting);
        const auto reply = decodeSaleReply(saleReceived(body));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->digits, digits);
        EXPECT_TRUE(reply->checksumMatches());
    }
}

}  // namespace
}  // namespace qem::till::drivers::agw
