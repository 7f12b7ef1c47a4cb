// Totaliser replies: the single-hose and multi-hose layouts, their scaling and the 9-byte gate.

#include "till/drivers/agw/requests.h"
#include "till/drivers/agw/tests/codeccheck.h"
#include "till/drivers/agw/totaliserreply.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::agw {
namespace {

// One unused byte, 1234567 least significant first, two spare bytes.
const Bytes SingleHoseTotaliser = {0xE5, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE9, 0xE9};
// Two unused bytes, 123456 least significant first, four spare bytes.
const Bytes MultiHoseTotaliser = {0xE5, 0xE5, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE9, 0xE9, 0xE9, 0xE9};

// Wraps a body as the answer to pump 3's totaliser request. The decoder takes no pump number, so
// one pump serves every test here.
Bytes totaliserReceived(const Bytes& body)
{
    return replyTo(plainRequest(3, 2, Command::Totaliser), body);
}

TEST(TotaliserReply, SingleHoseCountsTenthsAndMultiHoseWholeLitres)
{
    // The seven digits arrive as 1 to 7 with the lowest first, so they read 7654321; counted in
    // tenths, that is 765432.1 litres.
    EXPECT_DOUBLE_EQ(*decodeTotaliserReply(totaliserReceived(SingleHoseTotaliser), Dispenser::SingleHose), 765432.1);
    // Six digits read 654321 and already count litres, so the scale is 1.
    EXPECT_DOUBLE_EQ(*decodeTotaliserReply(totaliserReceived(MultiHoseTotaliser), Dispenser::MultiHose), 654321.0);
}

TEST(TotaliserReply, IsReadOnlyWhenMoreThanNineBytesFollowTheLead)
{
    struct Case {
        Dispenser dispenser;
        Bytes body;
        // How many of the body's first bytes arrive; the rest are cut off.
        std::size_t kept;
        Reject reason;
    };
    // Nine bytes are one short of the gate. A single byte is already a short reply, while none at
    // all counts as no reply, so the two reasons stay distinct.
    const Case cases[] = {
        {Dispenser::SingleHose, SingleHoseTotaliser, 9, Reject::ShortReply},
        {Dispenser::SingleHose, SingleHoseTotaliser, 0, Reject::NoReply},
        {Dispenser::MultiHose, MultiHoseTotaliser, 9, Reject::ShortReply},
        {Dispenser::MultiHose, MultiHoseTotaliser, 1, Reject::ShortReply},
    };
    for (const Case& c : cases) {
        // Copies the first `kept` bytes; `kept` must not exceed the body's size, or the iterator
        // would run past its end.
        const Bytes cut(c.body.begin(), c.body.begin() + static_cast<std::ptrdiff_t>(c.kept));
        expectRefused(decodeTotaliserReply(totaliserReceived(cut), c.dispenser), c.reason,
                      std::to_string(c.kept) + " bytes");
    }
    // A multi-hose reply whose spare bytes did not all come still carries its digits.
    const Bytes ten(MultiHoseTotaliser.begin(), MultiHoseTotaliser.begin() + 10);
    // Two unused bytes and six digits end at byte 8. The single-hose digits, one unused byte and
    // seven digits, end there too, so a reply that passes the gate holds its whole number in
    // either layout.
    EXPECT_DOUBLE_EQ(*decodeTotaliserReply(totaliserReceived(ten), Dispenser::MultiHose), 654321.0);
}

TEST(TotaliserReply, ANibbleAboveNineInTheDigitsIsNoReading)
{
    struct Case {
        Dispenser dispenser;
        Bytes body;
        std::size_t at;  // counted from 1 after the lead
        bool read;
    };
    // The digits fill bytes 2 to 8 on a single-hose pump and 3 to 8 on a multi-hose one. The cases
    // garble both ends of each field, then bytes outside it, so a field read one place too early
    // or too wide fails here.
    const Case cases[] = {
        {Dispenser::SingleHose, SingleHoseTotaliser, 2, false},
        {Dispenser::SingleHose, SingleHoseTotaliser, 8, false},
        {Dispenser::SingleHose, SingleHoseTotaliser, 1, true},   // unused
        {Dispenser::SingleHose, SingleHoseTotaliser, 9, true},   // spare
        {Dispenser::MultiHose, MultiHoseTotaliser, 3, false},
        {Dispenser::MultiHose, MultiHoseTotaliser, 8, false},
        {Dispenser::MultiHose, MultiHoseTotaliser, 2, true},     // unused
        {Dispenser::MultiHose, MultiHoseTotaliser, 12, true},    // spare
    };
    for (const Case& c : cases) {
        // `at` counts from 1 and the vector from 0, hence the minus one. 0xEC keeps the high
        // nibble of a digit byte and makes only the low one, 12, too large.
        const auto reading = decodeTotaliserReply(totaliserReceived(changedAt(c.body, c.at - 1, 0xEC)), c.dispenser);
        if (c.read) {
            EXPECT_TRUE(reading) << c.at;
        } else {
            expectRefused(reading, Reject::NotDigits, "byte " + std::to_string(c.at));
        }
    }
}

TEST(TotaliserReply, WhatThePumpSendsReadsBack)
{
    // One unused byte, seven digits and two spare ones make 10; two, six and four make 12.
    EXPECT_EQ(totaliserReply(Dispenser::SingleHose, 1234567).size(), 10u);
    EXPECT_EQ(totaliserReply(Dispenser::MultiHose, 123456).size(), 12u);
    struct Case {
        Dispenser dispenser;
        // In the pump's own unit: tenths of a litre for single-hose, litres for multi-hose.
        std::uint32_t digits;
        double litres;
    };
    // Digits beyond the field's width are dropped from the top: 12345678 keeps 2345678, which
    // reads as 234567.8 litres, and 1000000 keeps six zeros.
    const Case cases[] = {
        {Dispenser::SingleHose, 1234567, 123456.7},
        {Dispenser::SingleHose, 0, 0.0},
        {Dispenser::SingleHose, 12345678, 234567.8},  // the counter rolls over at seven digits
        {Dispenser::MultiHose, 654321, 654321.0},
        {Dispenser::MultiHose, 1000000, 0.0},          // and at six
    };
    // A round trip cannot show a digit order that writer and reader both have backwards; the fixed
    // bytes of the first test pin that down.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(*decodeTotaliserReply(totaliserReceived(totaliserReply(c.dispenser, c.digits)), c.dispenser), c.litres)
            << c.digits;
}

}  // namespace
}  // namespace qem::till::drivers::agw
