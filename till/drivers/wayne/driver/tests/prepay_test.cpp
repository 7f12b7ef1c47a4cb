// The cashier's pre-pay on Wayne pumps of each family, from the dialog's logic over the line to a
// pump that stops at its preset: the frames byte for byte, a pre-pay that is never completed, a
// second one on a pump that holds one, and one the preset field cannot carry.

#include "till/drivers/wayne/driver/tests/wayneloopfixture.h"

#include "testing/prompts/scriptedprompter.h"
#include "till/drivers/wayne/address.h"
#include "till/forecourt/manual/tests/fuelchainrows.h"
#include "till/forecourt/manual/tests/prepaycounter.h"

namespace qem::till::drivers::wayne {
namespace {

using forecourt::manual::PumpEntry;
using forecourt::manual::testing::completePrePay;

class WaynePrePayTest : public WayneLoopTest {
protected:
    WaynePrePayTest()
    {
        forecourt::manual::testing::layOutOneGradeFuelChain(3, "UNLEADED 95", money(22.49));
        writeTillSettings("");  // neither AutoAuth nor Authorise: only a pre-pay authorises
        links.ShowPrePay = [this](const std::string& kind, int pump, const std::string& text) {
            counter.captions.push_back(kind + ":" + std::to_string(pump) + ":" + text);
        };
        links.ShowPumpNotice = [this](int pump, const std::string& notice) { notices[pump].push_back(notice); };
    }

    // An idle pump with its price, as the dialog finds it.
    SimulatedPump& idlePump(int pump, int code)
    {
        auto& added = addPump(pump, code, money(22.49));
        poll(pump);
        return added;
    }

    // What the pump was sent after its first `from` requests, status requests left out, as the
    // frames went over the line (the pump reads only a frame whose every byte is right).
    static std::vector<Bytes> framesSince(const SimulatedPump& pump, std::size_t from)
    {
        std::vector<Bytes> frames;
        const auto& requests = pump.requests();
        for (std::size_t at = from; at < requests.size(); ++at)
            if (addressedCommand(requests[at].address) != Command::Status)
                frames.push_back(longFrame(requests[at].address, requests[at].values));
        return frames;
    }

    qem::testing::prompts::ScriptedPrompter prompter;
    forecourt::manual::testing::PrePayCounter counter{prompter, pumps, 3, [this](int pump) {
        return family.polling(pumps[pump].PumpProtocol)->driver->SendsPresets();
    }};
    std::map<int, std::vector<std::string>> notices;
};

// 50.00 at 22.49 is 2.2232 litres: 629 counts of a Dir or M70 pump (283 a litre), 889 of an iGem
// pump (400 a litre); the preset asks 150 fewer.
TEST_F(WaynePrePayTest, EachFamilysPumpIsAuthorisedForThePrePaidVolumeAndStopsThere)
{
    struct Case {
        int pump;
        int code;
        std::uint32_t preset;
        std::vector<Bytes> frames;  // preset frame 2, preset frame 3, authorise
    } const cases[] = {
        {1, DirCode, 479,
         {{0x00, 0x00, 0x0A, 0xF5, 0x00, 0xFF, 0x11, 0xEE, 0xDF, 0x20, 0x01, 0xFE, 0xFF},
          {0x00, 0x00, 0x0B, 0xF4, 0x00, 0xFF, 0x16, 0xE9, 0x00, 0xFF, 0x00, 0xFF, 0xFF},
          {0x00, 0x00, 0x08, 0xF7, 0x98, 0x67, 0x20, 0xDF, 0x00, 0xFF, 0x00, 0xFF, 0xFF}}},
        {2, IGemCode, 739,
         {{0x00, 0x00, 0x12, 0xED, 0x00, 0xFF, 0x11, 0xEE, 0xE3, 0x1C, 0x02, 0xFD, 0xFF},
          {0x00, 0x00, 0x13, 0xEC, 0x00, 0xFF, 0x16, 0xE9, 0x00, 0xFF, 0x00, 0xFF, 0xFF},
          {0x00, 0x00, 0x10, 0xEF, 0x98, 0x67, 0x20, 0xDF, 0x00, 0xFF, 0x00, 0xFF, 0xFF}}},
        {3, M70Code, 479,
         {{0x00, 0x00, 0x1A, 0xE5, 0x00, 0xFF, 0x11, 0xEE, 0xDF, 0x20, 0x01, 0xFE, 0xFF},
          {0x00, 0x00, 0x1B, 0xE4, 0x00, 0xFF, 0x16, 0xE9, 0x00, 0xFF, 0x00, 0xFF, 0xFF},
          {0x00, 0x00, 0x18, 0xE7, 0x98, 0x67, 0x32, 0xCD, 0x00, 0xFF, 0x00, 0xFF, 0xFF}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto& pump = idlePump(c.pump, c.code);
        auto prePay = counter.desk(true);
        completePrePay(prePay, c.pump, "50.00");
        ASSERT_TRUE(pumps[c.pump].PumpPresetPending);

        pump.liftNozzle(1);
        const std::size_t before = pump.requests().size();
        poll(c.pump);
        EXPECT_EQ(framesSince(pump, before), c.frames);
        ASSERT_TRUE(pump.authorised());
        EXPECT_EQ(pump.presetCount(), c.preset);
        EXPECT_FALSE(pumps[c.pump].PumpPresetPending) << "used up by this authorisation";
        EXPECT_EQ(counter.captions.back(), "NoPay:" + std::to_string(c.pump) + ":");

        pump.deliver(5.0);  // more than 50.00 buys
        EXPECT_DOUBLE_EQ(pump.metered(), pump.meterStep() * c.preset);
    }
}

TEST_F(WaynePrePayTest, OnlyACompletedPrePayReachesThePumpAndASecondOneWaitsForIt)
{
    auto& pump = idlePump(1, DirCode);
    {
        // Typed, changed, then cancelled.
        auto cancelled = counter.desk(true);
        ASSERT_EQ(cancelled.edPumpNumberKeyPress("1"), PumpEntry::Accepted);
        ASSERT_TRUE(cancelled.lstGradesKeyPress(0));
        cancelled.edCurrencyChange("80.00");
        cancelled.edCurrencyChange("90.00");
    }
    pump.liftNozzle(1);
    std::size_t before = pump.requests().size();
    poll(1);
    EXPECT_FALSE(pump.authorised());
    EXPECT_TRUE(framesSince(pump, before).empty()) << "nothing of the cancelled pre-pay goes out";
    pump.hangUp();
    poll(1);

    auto paid = counter.desk(true);
    completePrePay(paid, 1, "50.00");
    auto second = counter.desk(true);
    prompter.expectError("Pump 1 already has a Pre-Pay waiting!");
    EXPECT_EQ(second.edPumpNumberKeyPress("1"), PumpEntry::Retry);
    second.edCurrencyChange("80.00");
    second.edLitersKeyPress("80.00");

    pump.liftNozzle(1);
    before = pump.requests().size();
    poll(1);
    ASSERT_TRUE(pump.authorised());
    EXPECT_EQ(pump.presetCount(), 479u) << "50.00, not 80.00";
    EXPECT_EQ(framesSince(pump, before).size(), 3u);
    EXPECT_EQ(counter.captions, (std::vector<std::string>{"PrePay:1:50.00", "NoPay:1:"}));
}

TEST_F(WaynePrePayTest, APrePayThePresetFieldCannotCarryIsDroppedAndTold)
{
    auto& pump = idlePump(1, DirCode);
    auto prePay = counter.desk(true);
    completePrePay(prePay, 1, "5500.00");  // 244.55 litres: 69208 counts
    pump.liftNozzle(1);
    const std::size_t before = pump.requests().size();
    poll(1);
    EXPECT_FALSE(pump.authorised());
    EXPECT_TRUE(framesSince(pump, before).empty());
    EXPECT_FALSE(pumps[1].PumpPresetPending);
    EXPECT_EQ(notices[1], std::vector<std::string>{"Bad Amount!"});
    EXPECT_EQ(errorsWith("Pump 1 preset of 244.5531"), 1);
    EXPECT_EQ(counter.captions.back(), "NoPay:1:");
}

}  // namespace
}  // namespace qem::till::drivers::wayne
