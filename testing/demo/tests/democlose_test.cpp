// The shift close on the demo station while its customers come and go: the till polls the demo's
// Gilbarco pumps as its poll thread would, the customers of the pumps' simulator keep their pace,
// the cashier rings the stacked sales off one by one and presses F5 when the forecourt looks at
// rest. Time runs on the serving clock.

#include "testing/simulators/common/forecourttraffic.h"
#include "till/accounts/cashiersession.h"
#include "till/core/pumpsale/pumpring.h"
#include "till/forecourt/pumpsidle.h"
#include "till/setup/shiftend.h"
#include "till/shift/close/tests/recordingclosescreen.h"
#include "till/shift/close/tests/rungupshift.h"
#include "till/shift/close/tests/rungupshifttill.h"

#include <gtest/gtest.h>

#include <chrono>

namespace qem::testing::demo {
namespace {

using namespace std::chrono_literals;
using simulators::common::ForecourtTraffic;
using simulators::common::TrafficEvent;
using simulators::common::TrafficEventKind;

// The poll thread's pause before and after each pump's poll ([Thread] Sleep 50).
constexpr auto PausePerPump = 55ms;
// The cashier means to close the shift once the customers have come for a while. Ringing a sale
// off takes a while, and so does reaching F5 after seeing the forecourt at rest.
constexpr auto TradeBeforeClosing = 2min;
constexpr auto RingOffTakes = 12s;
constexpr auto ReachingF5Takes = 3s;
constexpr const char* Outstanding = "Please Ring off all outstanding Sales and \n\rthen do Another Shift Change ! ";
constexpr const char* NotIdle = "All Pumps Must be in Idle Status, \n\rPlease Put All Hoses Back In Pumps ! ";

class NothingOnScreen final : public till::setup::ShiftEndScreen {
public:
    void showShiftNumber(const std::string&) override {}
    void ShowNoRightsWarning() override {}
    void focusCode() override {}
    void closeSaleTables() override {}
    void reopenSale() override {}
    void ShowTillClosed() override {}
    void OpenPole() override {}
    void hideCashDropWarning() override {}
    void ShowStatusCaption() override {}
};

class DemoCloseTest : public till::shift::close::testing::RungUpShiftFixture {
protected:
    ForecourtTraffic::TimePoint timeLine()
    {
        return ForecourtTraffic::TimePoint(
            std::chrono::duration_cast<ForecourtTraffic::TimePoint::duration>(till().clock.now().time_since_epoch()));
    }

    bool pumpsIdle() { return till::forecourt::AllPumpsIdle(till().settings.PumpCount); }

    bool salesStacked()
    {
        for (int pump = 1; pump <= till().settings.PumpCount; ++pump)
            if (!till::core::pumpsale::pumpStack(pump).empty())
                return true;
        return false;
    }
};

TEST_F(DemoCloseTest, TheShiftClosesWithinMinutesWhileTheDemoCustomersComeAndGo)
{
    auto& t = till();
    int sold = 0;
    ForecourtTraffic traffic(t.loop, {1, 2, 3, 4}, simulators::common::demoTraffic(), 35, [&](const TrafficEvent& event) {
        sold += event.kind == TrafficEventKind::SaleRead ? 1 : 0;
    });
    till::accounts::CashierSession cashier(true, true);
    cashier.UserRights.set(domain::staff::Right::Five, true);
    till::shift::close::testing::RecordingCloseScreen closeScreen;
    std::optional<till::shift::close::CloseOutcome> outcome;
    till::setup::ShiftEndParts parts;
    parts.AllPumpsIdle = [&] { return till::forecourt::AllPumpsIdle(t.settings.PumpCount); };
    parts.closeShift = [&] { outcome = close(closeScreen); };
    NothingOnScreen screen;
    till::setup::ShiftEnd endOfShift({t.settings, cashier, &t.pumps, true, t.prompter, t.errorLog, t.attendants, t.clock},
                                     parts, screen);

    const auto start = t.clock.now();
    auto cashierFree = start;
    std::optional<clock::LocalDateTime> pressF5At;
    int refused = 0;
    std::optional<clock::LocalDateTime> asked;  // when F5 asked to close
    while (!outcome && t.clock.now() - start < 15min) {
        for (int pump = 1; pump <= t.settings.PumpCount; ++pump) {
            t.clock.manual.advance(PausePerPump);
            poll(pump);
            traffic.tick(timeLine());
        }
        const auto now = t.clock.now();
        if (pressF5At && now >= *pressF5At) {
            // F5 refuses what it finds outstanding, or asks; then the close runs.
            const bool stacked = salesStacked();
            const bool idle = pumpsIdle();
            if (stacked)
                t.prompter.expectError(Outstanding);
            if (!idle)
                t.prompter.expectError(NotIdle);
            if (stacked || !idle) {
                ++refused;
            } else {
                asked = now;
                t.prompter.expectYesNo(ui::MessageKind::Warning,
                                       "Do you wish to Do a Shift Change \n\ron shift Number 1 !", ui::Answer::Yes);
            }
            endOfShift.F5Click();
            t.prompter.verify();
            pressF5At.reset();
            cashierFree = now;
        } else if (!pressF5At && now >= cashierFree) {
            if (ringOffStackedSale())
                cashierFree = now + RingOffTakes;
            else if (now - start >= TradeBeforeClosing && pumpsIdle())
                pressF5At = now + ReachingF5Takes;
        }
    }
    ASSERT_TRUE(outcome) << "F5 refused " << refused << " times in 15 minutes; " << sold << " sales were read";
    EXPECT_EQ(*outcome, till::shift::close::CloseOutcome::Closed);
    EXPECT_EQ(t.settings.CurrentShift, 2);
    EXPECT_LT(*asked - start, 8min) << "a quiet spell begins after five minutes of customers";
    EXPECT_GT(sold, 5) << "the customers came before the close";
    EXPECT_EQ(t.forecourtErrors, std::vector<std::string>{});
}

}  // namespace
}  // namespace qem::testing::demo
