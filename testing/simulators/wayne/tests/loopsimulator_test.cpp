// The Wayne loop as the till meets it: the echo ahead of every reply, replies in the request's
// layout, what each family answers, and the faults a pump can show.

#include "testing/simulators/wayne/loopsimulator.h"

#include "till/drivers/wayne/readings.h"
#include "till/drivers/wayne/requests.h"
#include "till/drivers/wayne/status.h"

#include <gtest/gtest.h>

namespace qem::testing::simulators::wayne {
namespace {

namespace w = qem::till::drivers::wayne;

// The number must be one that has an address on the line, since the result is dereferenced
// unchecked.
w::LinePump linePump(int number) { return *w::LinePump::of(number); }
w::LineHose lineHose(int number) { return *w::LineHose::of(number); }


// The loop returns the five request bytes first and the pump's reply after them. A request to a
// number with no pump brings back the echo alone, which is how an absent pump looks to the till.
TEST(WayneLoop, EchoesEveryByteAheadOfTheAddressedPumpsReplyAndNothingForOthers)
{
    LoopSimulator loop;
    loop.addPump(1, Family::Direct);
    const Bytes status = w::statusRequest(linePump(1));
    EXPECT_EQ(status, (Bytes{0x00, 0x00, 0x09, 0xF6, 0xFF}));
    const Bytes back = loop.exchange(status);
    ASSERT_EQ(back.size(), status.size() + w::ReplyBytes);
    EXPECT_EQ(Bytes(back.begin(), back.begin() + 5), status);
    const auto reply = w::readReply(status, back);
    ASSERT_TRUE(reply);
    // A pump with no nozzle lifted sends code 7, which has to read as Rest.
    EXPECT_EQ(w::readDirectStatus(reply->d4)->state, w::DirectState::Rest);

    const Bytes toAbsent = w::statusRequest(linePump(2));
    EXPECT_EQ(loop.exchange(toAbsent), toAbsent);
    // A request split across two writes is answered once it is whole.
    EXPECT_EQ(loop.exchange(Bytes(status.begin(), status.begin() + 3)).size(), 3u);
    // The first three bytes were echoed at once; the last two bring their own echo and the whole
    // reply, hence 2 + ReplyBytes.
    EXPECT_EQ(loop.exchange(Bytes(status.begin() + 3, status.end())).size(), 2 + w::ReplyBytes);
}

// Price and authorise requests come back as bare echoes, so their effect is checked on the pump
// itself. Starting from 1000 litres and 10000 in money, 12.5 litres at 10 make 1012.5 and 10125,
// and the same figures must come back through the till's own totaliser requests.
TEST(WayneLoop, APumpTakesPricesAndAuthorisationsWithoutReplyAndCountsItsDeliveries)
{
    LoopSimulator loop;
    auto& pump = loop.addPump(3, Family::Direct, 2);
    const Bytes price = *w::priceRequest(linePump(3), lineHose(2), text::Currency::fromDouble(1.23), Family::Direct);
    EXPECT_EQ(loop.exchange(price), price) << "only the echo";
    EXPECT_EQ(pump.price(2), text::Currency::fromDouble(1.23));

    pump.setPrice(1, text::Currency::fromDouble(10));
    pump.setTotalisers(1, 1000.0, text::Currency::fromDouble(10000));
    pump.liftNozzle(1);
    const Bytes authorise = w::authoriseRequest(linePump(3), lineHose(1), Family::Direct);
    EXPECT_EQ(loop.exchange(authorise), authorise);
    EXPECT_TRUE(pump.authorised());
    pump.deliver(12.5);
    pump.hangUp();
    EXPECT_DOUBLE_EQ(pump.litreTotaliser(1), 1012.5);

    // A totaliser travels as two halves, each with its own request, and totaliserDigits() puts
    // them together.
    const auto read = [&](w::Totaliser totaliser, w::Half half) {
        const Bytes request = w::totaliserRequest(linePump(3), lineHose(1), Family::Direct, totaliser, half);
        return w::readReply(request, loop.exchange(request));
    };
    const auto digits = w::totaliserDigits(read(w::Totaliser::Litres, w::Half::High), read(w::Totaliser::Litres, w::Half::Low));
    ASSERT_TRUE(digits);
    EXPECT_DOUBLE_EQ(w::totaliserLitres(*digits), 1012.5);
    const auto money = w::totaliserDigits(read(w::Totaliser::Money, w::Half::High), read(w::Totaliser::Money, w::Half::Low));
    EXPECT_EQ(w::totaliserMoney(*money), text::Currency::fromDouble(10125));
}

// Frame 2 carries the quantity and frame 3 arms it for the next authorisation only; frame 2
// alone presets nothing.
TEST(WayneLoop, APresetLimitsTheDeliveryOfTheAuthorisationAfterBothItsFrames)
{
    LoopSimulator loop;
    auto& pump = loop.addPump(4, Family::IGem);
    pump.setPrice(1, text::Currency::fromDouble(10));
    const Bytes authorise = w::authoriseRequest(linePump(4), lineHose(1), Family::IGem);
    // Plays one whole sale. The metered volume is still there after hangUp(), as only the next
    // authorisation sets it to zero, and the next lift is accepted from the finished state.
    const auto deliverTen = [&] {
        pump.liftNozzle(1);
        loop.exchange(authorise);
        pump.deliver(10.0);
        pump.hangUp();
        return pump.metered();
    };

    // The quantity is held but not armed, so the authorisation that follows has no limit.
    loop.exchange(w::presetFrame2Request(linePump(4), 800));
    EXPECT_DOUBLE_EQ(deliverTen(), 10.0) << "frame 2 alone";
    EXPECT_FALSE(pump.presetCount());

    loop.exchange(w::presetFrame2Request(linePump(4), 800));
    EXPECT_EQ(loop.exchange(w::presetFrame3Request(linePump(4))).size(), w::LongFrameBytes) << "only the echo";
    EXPECT_DOUBLE_EQ(deliverTen(), 2.0) << "800 counts of 400 a litre";
    EXPECT_EQ(pump.presetCount(), 800u);
    // 10 litres from the first sale and 2 from the limited one.
    EXPECT_DOUBLE_EQ(pump.litreTotaliser(1), 12.0);

    EXPECT_DOUBLE_EQ(deliverTen(), 10.0) << "used up by one authorisation";
}

// Each case has its own loop and one queued fault, so the second status request must get a sound
// reply. The non-decimal fault is tested apart because its frame is well formed: readReply()
// accepts it, and the error shows only when the digits are read.
TEST(WayneLoop, EachFaultSpoilsOneReplyInItsOwnWay)
{
    struct Case {
        const char* name;
        Fault fault;
        w::Reject reason;
    };
    const Case cases[] = {
        {"silent", Fault::Silent, w::Reject::NoReply},
        {"short", Fault::Short, w::Reject::ShortReply},
        {"another pump's reply", Fault::OtherPump, w::Reject::WrongAddress},
        {"a corrupted value", Fault::CorruptValue, w::Reject::BadComplement},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LoopSimulator loop;
        loop.addPump(4, Family::IGem).failNext(test.fault);
        const Bytes status = w::statusRequest(linePump(4));
        const auto spoilt = w::readReply(status, loop.exchange(status));
        ASSERT_FALSE(spoilt);
        EXPECT_EQ(spoilt.reason(), test.reason);
        EXPECT_TRUE(w::readReply(status, loop.exchange(status))) << "the next reply is sound";
    }

    LoopSimulator loop;
    // The pump answers with bytes of 0xAB, whose nibbles A and B are both above 9.
    loop.addPump(5, Family::Direct).failNext(Fault::NonDecimal);
    const Bytes high = w::totaliserRequest(linePump(5), lineHose(1), Family::Direct, w::Totaliser::Litres, w::Half::High);
    const auto reply = w::readReply(high, loop.exchange(high));
    ASSERT_TRUE(reply);
    EXPECT_EQ(w::totaliserHalfDigits(*reply).reason(), w::Reject::NotDigits);
}

// Walks the pump through its states and reads the status code after each step. After the hang-up
// the finished sale reports Idle again, and stand-alone takes precedence over the state.
TEST(WayneLoop, AnM70PumpReportsItsWholeStatusByteAndStandAlone)
{
    LoopSimulator loop;
    auto& pump = loop.addPump(6, Family::M70);
    pump.setPrice(1, text::Currency::fromDouble(15.5));
    const auto statusCode = [&] {
        const Bytes status = w::statusRequest(linePump(6));
        return w::readReply(status, loop.exchange(status))->d4;
    };
    EXPECT_EQ(statusCode(), w::m70code::Idle);
    pump.liftNozzle();
    EXPECT_EQ(statusCode(), w::m70code::Call);
    const Bytes authorise = w::authoriseRequest(linePump(6), lineHose(1), Family::M70);
    EXPECT_EQ(authorise[4], 0x98);
    EXPECT_EQ(authorise[6], 0x32);
    loop.exchange(authorise);
    EXPECT_EQ(statusCode(), w::m70code::Disp);
    pump.deliver(3);
    EXPECT_EQ(statusCode(), 0x34);
    pump.hangUp();
    EXPECT_EQ(statusCode(), w::m70code::Idle);
    pump.setStandAlone(true);
    EXPECT_EQ(statusCode(), w::m70code::Alone);
    // A number already on the loop is refused, and so is 32, which has no address on the line.
    EXPECT_THROW(loop.addPump(6, Family::Direct), std::invalid_argument);
    EXPECT_THROW(loop.addPump(32, Family::Direct), std::invalid_argument);
}

}  // namespace
}  // namespace qem::testing::simulators::wayne
