// The box as the till meets it: frames one at a time, repeated until answered, the till's
// commands checked, and a delivery's frames in the layouts the till decodes.

#include "platform/clock/manualclock.h"
#include "testing/simulators/petrotec/multiplexerbox.h"
#include "till/drivers/petrotec/frame.h"
#include "till/drivers/petrotec/salecheck.h"
#include "till/drivers/petrotec/scaling.h"

#include <gtest/gtest.h>

namespace qem::testing::simulators::petrotec {
namespace {

using namespace std::chrono_literals;
namespace pt = qem::till::drivers::petrotec;

class BoxTest : public ::testing::Test {
protected:
    // Called without an argument it writes nothing, which merely gives the box a chance to send
    // what is due.
    std::string take(const std::string& written = {})
    {
        const linecodec::Bytes back =
            box.exchange(linecodec::ByteView(reinterpret_cast<const std::uint8_t*>(written.data()), written.size()));
        return std::string(back.begin(), back.end());
    }
    pt::Message decoded(const std::string& frame)
    {
        // A frame that does not decode fails the test here, and the caller compares against a
        // default message instead of reading an empty result.
        const auto message = pt::decodeMessage(frame, pt::CheckRule::Xor);
        EXPECT_TRUE(message) << frame;
        return message ? *message : pt::Message{};
    }
    // Lifts the nozzle, authorises at `price`, delivers and hangs up; the box's frames answered.
    void deliverAndRequest(BoxPump& pump, const std::string& priceText, double litres)
    {
        pump.liftNozzle(2);
        EXPECT_EQ(decoded(take()).kind, pt::MessageKind::Call);
        const auto authorise = pt::authoriseCommand(pump.number(), 2, priceText, pump.counting().digits);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(authorise);
        // The "!" settles the call, which was the only frame queued, so nothing comes back
        // although the command is carried out.
        EXPECT_EQ(take("!" + *authorise), "");
        ASSERT_TRUE(pump.authorised());
        pump.deliver(litres);
        // Nothing is awaiting an answer at this point, so the start of delivery goes out without a
        // "!" before it.
        EXPECT_EQ(decoded(take()).kind, pt::MessageKind::DeliveryStart);
        pump.hangUp();
        EXPECT_EQ(decoded(take("!")).kind, pt::MessageKind::HoseBack);
        // One exchange does two things in order: the "!" takes the hose-back frame off the queue,
        // then the request makes the pump report its sale, which can go out at once.
        EXPECT_EQ(take("!" + pt::requestSaleCommand(pump.number(), 2)), pump.saleFrame());
    }

    // Declared before the box, which keeps a reference to it and so must be destroyed first.
    clock::ManualClock clock;
    MultiplexerBox box{clock};
};

TEST_F(BoxTest, FramesGoOutOneAtATimeAndAreRepeatedAfterAQuestionMarkOrSilence)
{
    box.report(pt::statusMessage(1, false));
    box.report(pt::boxMessage(pt::letter::PumpError, 2, "0"));

    EXPECT_EQ(take(), pt::statusMessage(1, false));
    EXPECT_EQ(take(), "") << "the next frame waits for the answer";
    EXPECT_EQ(take("?"), pt::statusMessage(1, false));
    clock.sleepFor(SilenceBeforeRepeat - 1ms);
    EXPECT_EQ(take(), "");
    clock.sleepFor(1ms);
    EXPECT_EQ(take(), pt::statusMessage(1, false)) << "repeated after silence";
    EXPECT_EQ(take("!"), pt::boxMessage(pt::letter::PumpError, 2, "0"));
    EXPECT_EQ(take("!"), "");
    // One repeat came from the "?" and one from the silence; the first send of each frame does not
    // count.
    EXPECT_EQ(box.repeats(), 2);
    EXPECT_EQ(box.queued(), 0U);
}

TEST_F(BoxTest, TheTillsCommandsAreCheckedAndOnlySoundOnesActedOn)
{
    auto& pump = box.addPump(3);
    pump.liftNozzle(1);
    // Sends the pump's call, which stays unanswered for the rest of the test. Commands are taken
    // all the same, for the box handles them whether or not a frame is out.
    take();
    const auto authorise = pt::authoriseCommand(3, 1, "1234", PumpDigits::Five);
    ASSERT_TRUE(authorise);

    take(pt::startUpRequest());
    take(":TC11234 0999ZZ\r\n");                         // a wrong check
    take(":TC11234 0999##\r");                           // no LF: broken off by the next frame
    take(pt::requestSaleCommand(4, 1));                 // no such pump
    EXPECT_EQ(box.startUps(), 1);
    // The wrong check, the broken-off command and the request to pump 4 make three. The broken one
    // is recorded only when the next frame arrives, so the count is checked after that.
    EXPECT_EQ(box.refusedCommands().size(), 3U);
    EXPECT_FALSE(pump.authorised());

    // A well-formed authorisation after the refused ones shows that they left the pump able to
    // take it. "1234" with the default counting is a price of 12.34.
    take(*authorise);
    EXPECT_TRUE(pump.authorised());
    EXPECT_EQ(pump.price(), text::Currency::fromDouble(12.34));
}

// What one form of sale must decode to: its message kind, and whether `checkSale` accepts its
// amounts.
struct SaleCase {
    SaleForm form;
    PumpDigits digits;
    pt::MessageKind kind;
    bool amountsAgree;
};

TEST_F(BoxTest, EachSaleFormIsReportedInItsLayoutWithItsAmounts)
{
    const std::vector<SaleCase> cases{
        {SaleForm::AsItsDigits, PumpDigits::Five, pt::MessageKind::FiveDigitSale, true},
        {SaleForm::AsItsDigits, PumpDigits::Six, pt::MessageKind::SixDigitSale, true},
        {SaleForm::SixDigitT, PumpDigits::Six, pt::MessageKind::SixDigitSaleT, true},
        {SaleForm::Lost, PumpDigits::Five, pt::MessageKind::FiveDigitLostSale, true},
        {SaleForm::Lost, PumpDigits::Six, pt::MessageKind::SixDigitLostSale, true},
        {SaleForm::LostLong, PumpDigits::Six, pt::MessageKind::SixDigitLostSaleLong, true},
        {SaleForm::DisagreeingAmounts, PumpDigits::Five, pt::MessageKind::FiveDigitSale, false},
    };
    int number = 0;
    for (const auto& c : cases) {
        // The increment also gives each case its own pump, 1 to 7, since the box refuses a number
        // it already has.
        SCOPED_TRACE(++number);
        auto& pump = box.addPump(number, PumpCounting{.digits = c.digits, .region = 'A', .commaLit = '1'});
        pump.reportNextSaleAs(c.form);
        deliverAndRequest(pump, "1000", 20.0);
        const pt::Message sale = decoded(pump.saleFrame());
        EXPECT_EQ(sale.kind, c.kind);
        EXPECT_EQ(sale.pump, number);
        // Region and comma code must be those the pump was added with, or the digits would be
        // scaled differently. The price text "1000" stands for 10.00. The volume must be 20 in
        // every case, the disagreeing one included.
        const auto amounts = pt::amountsOf(sale, 'A', '1', text::Currency::fromDouble(10.0));
        EXPECT_DOUBLE_EQ(amounts.volume, 20.0);
        EXPECT_EQ(static_cast<bool>(pt::checkSale(sale.kind, amounts)), c.amountsAgree);

        // The "!" clears the sale frame from the queue. All cases share one box, so a frame left
        // there would hold back the next pump's call.
        take("!" + pt::clearToIdleCommand(number, 2));
        EXPECT_TRUE(pump.saleRead());
        pump.returnToIdle();
        EXPECT_TRUE(pump.readyForCustomer());
    }
}

TEST_F(BoxTest, ACallThatIsStoppedKeepsCallingAndImpossibleEventsThrow)
{
    auto& pump = box.addPump(32);
    EXPECT_THROW(pump.deliver(1.0), std::logic_error);
    pump.liftNozzle(1);
    // The call is queued but has not been sent yet, so the box ignores this "!" and acts only on
    // the stop.
    take("!" + pt::stopCommand(32));
    EXPECT_EQ(pump.stops(), 1);
    EXPECT_FALSE(pump.authorised());
    EXPECT_THROW(pump.returnToIdle(), std::logic_error);
    // 33 is beyond the last pump number; 32 is in range but already taken.
    EXPECT_THROW(box.addPump(33), std::invalid_argument);
    EXPECT_THROW(box.addPump(32), std::invalid_argument);
}

}  // namespace
}  // namespace qem::testing::simulators::petrotec
