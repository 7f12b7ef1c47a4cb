// Customers at simulated pumps, on a time line of the test's own: the till's side is played with
// the command bytes it would send.

#include "testing/simulators/common/forecourttraffic.h"
#include "testing/simulators/gilbarco/loopsimulator.h"

#include "till/drivers/gilbarco/address.h"
#include "till/drivers/gilbarco/blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qem::testing::simulators::gilbarco {
namespace {

using namespace std::chrono_literals;
using qem::till::drivers::gilbarco::commandByte;
using Kind = common::TrafficEventKind;

// The clock's zero point. Tests move time by hand from here, so hours of traffic take no real
// waiting.
const common::ForecourtTraffic::TimePoint kStart{};

// A Currency counts ten-thousandths, so 2249 cents become raw 224900, which is 22.49.
text::Currency priceOf(std::int64_t cents) { return text::Currency::fromRaw(cents * 100); }

// Fixed pace and volume, so each case knows when its customer is done.
common::TrafficSettings fixedCustomers(double litresPerSecond, double litres)
{
    common::TrafficSettings settings;
    // Equal bounds leave a single possible value, so whatever the seed, the pace and the volume
    // are known.
    settings.slowestLitresPerSecond = settings.fastestLitresPerSecond = litresPerSecond;
    settings.fewestLitres = settings.mostLitres = litres;
    return settings;
}

// A till that authorises every calling pump and reads every finished sale.
void serveLikeATill(LoopSimulator& pumps, const std::vector<int>& numbers)
{
    for (const int number : numbers) {
        // The state is read once, so a pump gets at most one command per call. Asking the pump
        // directly puts no status request on the loop.
        const Status status = pumps.pump(number).status();
        if (status == Status::Call) pumps.exchange(Bytes{commandByte(Command::Authorise, number)});
        if (status == Status::Money) pumps.exchange(Bytes{commandByte(Command::SaleData, number)});
    }
}

// Holds a loop, the customers at its pumps and a clock that the test moves. Pumps go on the loop
// first, then start or follow creates the customers, and runTo brings them forward tick by tick.
// What they do is collected in events, with the moment of each in times at the same index.
class TrafficTest : public ::testing::Test {
protected:
    // Priced New-format pumps, with customers.
    void start(std::vector<int> numbers, const common::TrafficSettings& settings, std::uint64_t seed = 7)
    {
        // The price is set here because a pump without one gets no customers.
        for (const int number : numbers) loop.addPump(number, true).setPrice(priceOf(2249));
        follow(numbers, settings, seed);
    }

    // Customers at pumps already on the loop; their events and times are kept.
    void follow(std::vector<int> numbers, const common::TrafficSettings& settings, std::uint64_t seed)
    {
        // The callback runs during a tick, after now has been moved, so times holds the tick at
        // which each event was seen.
        traffic.emplace(loop, std::move(numbers), settings, seed, [this](const common::TrafficEvent& event) {
            events.push_back(event);
            times.push_back(now);
        });
    }

    // Ticks every `step` until `until`.
    void runTo(std::chrono::milliseconds until, std::chrono::milliseconds step = 100ms)
    {
        // The target is counted from kStart, not from the present moment, so a target already
        // reached does nothing. The last step is shortened to land on it: from 40 s to 41.5 s in
        // steps of 1 s, the ticks fall at 41 s and 41.5 s.
        while (now < kStart + until) {
            now = std::min(now + step, kStart + until);
            traffic->tick(now);
        }
    }

    // The till's command to a pump, as it would put it on the loop.
    void till(Command command, int pump) { loop.exchange(Bytes{commandByte(command, pump)}); }

    // The first pump a customer came to; fails the test when none came.
    int firstCustomerPump()
    {
        const auto lifted = std::find_if(events.begin(), events.end(), [](const common::TrafficEvent& event) {
            return event.kind == Kind::NozzleLifted;
        });
        if (lifted == events.end()) {
            // This failure does not stop the test by itself. The 0 returned is no pump's number,
            // so the caller's ASSERT_EQ does.
            ADD_FAILURE() << "no customer arrived";
            return 0;
        }
        return lifted->pump;
    }

    // The events of one pump in the order they happened, so that customers at other pumps do not
    // disturb a comparison.
    std::vector<Kind> kindsAt(int pump) const
    {
        std::vector<Kind> kinds;
        for (const auto& event : events)
            if (event.pump == pump) kinds.push_back(event.kind);
        return kinds;
    }

    LoopSimulator loop;
    // Optional because the customers can be created only once a test has chosen its pumps and
    // settings. Declared after the loop it drives, it is destroyed before it.
    std::optional<common::ForecourtTraffic> traffic;
    common::ForecourtTraffic::TimePoint now = kStart;
    std::vector<common::TrafficEvent> events;
    std::vector<common::ForecourtTraffic::TimePoint> times;
};

TEST_F(TrafficTest, CustomersArriveHalfToOneAndAHalfTimesTheSettingApartAtIdlePumpsOnly)
{
    common::TrafficSettings settings;
    settings.every = 20s;
    // Nobody authorises, so each customer holds a pump for a minute. With arrivals at least 10 s
    // apart about six pumps are taken at once; twelve leave room, so no arrival is lost and no gap
    // is widened by a full forecourt.
    start({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, settings);
    std::vector<common::ForecourtTraffic::TimePoint> arrivals;
    std::set<int> waiting;  // pumps whose customer has not left
    for (now = kStart; now < kStart + 2h; now += 100ms) {
        const std::size_t before = events.size();
        traffic->tick(now);
        for (std::size_t at = before; at < events.size(); ++at) {
            const common::TrafficEvent& event = events[at];
            if (event.kind == Kind::NozzleLifted) {
                // The insertion fails when the pump is still in the set, which means a second
                // customer came before the first had left.
                EXPECT_TRUE(waiting.insert(event.pump).second) << "second customer at pump " << event.pump;
                arrivals.push_back(now);
            } else if (event.kind == Kind::GaveUp) {
                // Without a till no sale takes place, so giving up is the one way a customer
                // leaves here.
                waiting.erase(event.pump);
            }
        }
    }
    ASSERT_GT(arrivals.size(), 2u);
    for (std::size_t at = 1; at < arrivals.size(); ++at) {
        EXPECT_GE(arrivals[at] - arrivals[at - 1], 10s);
        // A setting of 20 s allows gaps of 10 s to 30 s. The extra 100 ms is one tick, since an
        // arrival is noticed at the tick after it is due.
        EXPECT_LE(arrivals[at] - arrivals[at - 1], 30s + 100ms);
    }
    // The gaps between first and last arrival add up to the whole span, so dividing by one less
    // than the number of arrivals gives their mean, expected near 20 s.
    const auto mean = (arrivals.back() - arrivals.front()) / static_cast<int>(arrivals.size() - 1);
    EXPECT_GT(mean, 18s);
    EXPECT_LT(mean, 22s);
}

TEST_F(TrafficTest, ACustomerFindingEveryPumpTakenDrivesOn)
{
    common::TrafficSettings settings;
    settings.every = 2s;
    start({4}, settings);
    runTo(10min);
    // Nobody authorises: each customer waits a minute, so one pump takes at most one every minute.
    const auto lifts = std::count_if(events.begin(), events.end(), [](const common::TrafficEvent& event) {
        return event.kind == Kind::NozzleLifted;
    });
    // Arrivals keep coming 1 to 3 s apart, so a freed pump is soon taken again. One turn lasts a
    // little over 60 s, and ten minutes hold nine or ten of them.
    EXPECT_GE(lifts, 9);
    EXPECT_LE(lifts, 10);
}

TEST_F(TrafficTest, APumpGetsCustomersOnlyOnceTheTillHasSentItsPrice)
{
    loop.addPump(1, true);
    loop.addPump(2, true).setPrice(priceOf(2249));
    // Uses follow and not start, which would have priced both pumps. Pump 1 stays without a price
    // while pump 2 shows that customers do come.
    follow({1, 2}, common::TrafficSettings{}, 5);
    runTo(10min);
    EXPECT_TRUE(kindsAt(1).empty());
    EXPECT_FALSE(kindsAt(2).empty());

    // The till's price download: a data request, then the block.
    till(Command::DataRequest, 1);
    // The pump takes this block because the data request just before it was accepted. Without that
    // request the price would stay unset.
    loop.exchange(*qem::till::drivers::gilbarco::encodePriceBlock(priceOf(2249), true));
    ASSERT_EQ(loop.pump(1).price(), priceOf(2249));
    // Until 30 minutes on the time line, which gives pump 1 another twenty.
    runTo(30min);
    EXPECT_FALSE(kindsAt(1).empty());
}

TEST_F(TrafficTest, NoFuelFlowsBeforeTheTillAuthorisesThePump)
{
    start({2}, fixedCustomers(0.6, 20.0));
    runTo(40s);
    const int pump = firstCustomerPump();
    ASSERT_EQ(pump, 2);
    // Ten more seconds stay within the customer's minute of patience, so the pump is still calling
    // and not given up.
    runTo(50s);
    EXPECT_EQ(loop.pump(2).status(), Status::Call);
    EXPECT_EQ(loop.pump(2).sale().volume, 0.0);
    EXPECT_EQ(kindsAt(2), (std::vector<Kind>{Kind::NozzleLifted}));

    till(Command::Authorise, 2);
    // A single tick after the authorisation is enough for the delivery to begin.
    runTo(50100ms);
    EXPECT_EQ(kindsAt(2), (std::vector<Kind>{Kind::NozzleLifted, Kind::Delivering}));
    runTo(60100ms);
    EXPECT_EQ(loop.pump(2).status(), Status::Disp);
    // Ten seconds at 0.6 litres a second give 6.0 litres. The tolerance is just over one hundredth
    // of a litre, the step a New pump counts in.
    EXPECT_NEAR(loop.pump(2).sale().volume, 6.0, 0.011);
}

// One customer's pace and volume, with the length of a tick and the pump's format, so that the
// result can be shown not to depend on how finely time is cut.
struct PaceCase {
    double litresPerSecond;
    double litres;
    std::chrono::milliseconds step;
    bool newFormat;
};

class DeliveryPace : public TrafficTest, public ::testing::WithParamInterface<PaceCase> {};

// Each tick adds what its span gives at the customer's pace; the customer stops on the volume.
TEST_P(DeliveryPace, DeliversAtThePaceAndHangsUpOnTheVolume)
{
    const PaceCase& pace = GetParam();
    // The old format counts in thousandths, where 22.49 would need five digits; 4.99 fits in four
    // as 4990.
    loop.addPump(1, pace.newFormat).setPrice(priceOf(pace.newFormat ? 2249 : 499));
    follow({1}, fixedCustomers(pace.litresPerSecond, pace.litres), 3);
    runTo(40s, pace.step);
    ASSERT_EQ(firstCustomerPump(), 1);
    till(Command::Authorise, 1);
    runTo(40s + pace.step, pace.step);
    ASSERT_EQ(kindsAt(1).back(), Kind::Delivering);
    // The delivery's start is the tick that reported it, one step after the authorisation. All
    // later times are measured from here.
    const auto flowing = times.back();

    const auto fullTime = std::chrono::duration<double>(pace.litres / pace.litresPerSecond);
    // For 45 litres at 0.8 a second the full time is 56.25 s and half of it 28.125 s.
    const auto halfWay = std::chrono::duration_cast<std::chrono::milliseconds>(fullTime / 2);
    runTo(std::chrono::duration_cast<std::chrono::milliseconds>(flowing - kStart) + halfWay, pace.step);
    // The volume may be off by what flows in one tick plus one counting step: for 0.5 litres a
    // second and ticks of 1 s that is 0.511 litres.
    EXPECT_NEAR(loop.pump(1).sale().volume, pace.litres / 2, pace.litresPerSecond * pace.step.count() / 1000.0 + 0.011);
    EXPECT_EQ(loop.pump(1).status(), Status::Disp);

    // Two steps beyond the full time, so that a tick surely falls after the customer has finished.
    runTo(std::chrono::duration_cast<std::chrono::milliseconds>(flowing - kStart + fullTime) + 2 * pace.step,
          pace.step);
    ASSERT_EQ(kindsAt(1).back(), Kind::HungUp);
    EXPECT_GE(times.back() - flowing, fullTime);
    // The end rarely falls on a tick, so the hang-up may be seen up to one step late, but never
    // early.
    EXPECT_LE(times.back() - flowing, fullTime + pace.step);
    EXPECT_EQ(loop.pump(1).status(), Status::Money);
    const auto sale = loop.pump(1).sale();
    // The last tick adds just what is missing, so even a coarse step does not overshoot the
    // volume.
    EXPECT_NEAR(sale.volume, pace.litres, 1e-9);
    EXPECT_EQ(events.back().litres, sale.volume);
    EXPECT_EQ(events.back().money, sale.money);
    EXPECT_GT(sale.money, text::Currency());
}

// The cases include a volume that ends on a whole tick (10.0 / 0.5 = 20 s), two that end between
// ticks, such as 45.0 / 0.8 = 56.25 s, and an old-format pump.
INSTANTIATE_TEST_SUITE_P(Paces, DeliveryPace,
                         ::testing::Values(PaceCase{0.5, 10.0, 1000ms, true}, PaceCase{0.8, 45.0, 100ms, true},
                                           PaceCase{0.65, 5.37, 250ms, true}, PaceCase{0.7, 12.34, 50ms, false}));

TEST_F(TrafficTest, ThePumpReturnsToIdleOnlyOnceTheTillHasReadTheSale)
{
    start({3}, fixedCustomers(0.5, 5.0));
    runTo(40s);
    ASSERT_EQ(firstCustomerPump(), 3);
    till(Command::SaleData, 3);  // a read before the delivery does not count
    till(Command::Authorise, 3);
    // 5.0 litres at 0.5 a second take 10 s from the tick after the authorisation, so the customer
    // is done shortly after 50 s.
    runTo(55s);
    ASSERT_EQ(kindsAt(3).back(), Kind::HungUp);

    // Other commands to the pump do not count as reading the sale: it stays in Money for minutes
    // after them.
    till(Command::Status, 3);
    till(Command::Totals, 3);
    runTo(5min);
    EXPECT_EQ(loop.pump(3).status(), Status::Money);

    till(Command::SaleData, 3);
    // The read is noticed at the next tick, which brings the pump back to Idle and reports the
    // sale: 5.0 x 22.49 = 112.45.
    runTo(5min + 100ms);
    EXPECT_EQ(loop.pump(3).status(), Status::Idle);
    ASSERT_EQ(kindsAt(3).back(), Kind::SaleRead);
    EXPECT_EQ(events.back().litres, 5.0);
    EXPECT_EQ(events.back().money, priceOf(11245));
}

TEST_F(TrafficTest, ACustomerNotAuthorisedWithinAMinuteHangsUpAndAPumpServesTheNext)
{
    start({1}, fixedCustomers(0.5, 5.0));
    runTo(40s);
    ASSERT_EQ(firstCustomerPump(), 1);
    const auto lifted = times.front();
    // The last tick before the minute is over: the customer is still waiting. At exactly 60 s the
    // customer hangs up.
    runTo(std::chrono::duration_cast<std::chrono::milliseconds>(lifted - kStart) + 59900ms);
    EXPECT_EQ(loop.pump(1).status(), Status::Call);

    runTo(std::chrono::duration_cast<std::chrono::milliseconds>(lifted - kStart) + 60s);
    EXPECT_EQ(loop.pump(1).status(), Status::Idle);
    EXPECT_EQ(kindsAt(1), (std::vector<Kind>{Kind::NozzleLifted, Kind::GaveUp}));

    // The next customer is served as usual.
    runTo(3min);
    // The giving up left the pump usable. The authorisation must come while this new customer
    // still waits.
    ASSERT_EQ(kindsAt(1).back(), Kind::NozzleLifted);
    till(Command::Authorise, 1);
    runTo(3min + 100ms);
    EXPECT_EQ(kindsAt(1).back(), Kind::Delivering);
}

TEST_F(TrafficTest, TheSameSeedBringsTheSameCustomers)
{
    // Every run gets a loop and customers of its own, so the seed is the one thing that can differ
    // between two runs.
    const auto customersOf = [](std::uint64_t seed) {
        LoopSimulator pumps;
        std::vector<common::TrafficEvent> seen;
        for (const int number : {1, 2, 3}) pumps.addPump(number, true).setPrice(priceOf(1999));
        common::ForecourtTraffic customers(pumps, {1, 2, 3}, common::TrafficSettings{}, seed,
                                   [&seen](const common::TrafficEvent& event) { seen.push_back(event); });
        for (auto at = kStart; at < kStart + 30min; at += 200ms) {
            customers.tick(at);
            // The till acts after each tick, so what it sends is seen by the customers at the next
            // one. Leaving this out would end every visit in giving up.
            serveLikeATill(pumps, {1, 2, 3});
        }
        return seen;
    };
    const auto first = customersOf(11);
    EXPECT_EQ(customersOf(11), first);
    EXPECT_NE(customersOf(12), first);
    const auto sold = std::count_if(first.begin(), first.end(), [](const common::TrafficEvent& event) {
        return event.kind == Kind::SaleRead && event.litres >= 5.0 && event.litres <= 45.0;
    });
    EXPECT_GT(sold, 40);
}

// The demo's customers come every five minutes' worth of traffic to a stop, and the forecourt then
// stands empty for two whole minutes before the next customer: time for a shift close.
TEST_F(TrafficTest, TheDemoCustomersLeaveTheForecourtEmptyForTwoMinutesAfterFiveMinutesOfTraffic)
{
    const std::vector<int> numbers{1, 2, 3, 4};
    for (const int number : numbers) loop.addPump(number, true).setPrice(priceOf(2249));
    follow(numbers, common::demoTraffic(), 17);
    // Holds a value during a quiet spell and is empty otherwise, so it also tells whether the
    // begin and end events alternate.
    std::optional<common::ForecourtTraffic::TimePoint> quietSince;  // in a quiet spell
    auto busySince = kStart;
    auto lastLeft = kStart;  // when a customer last left a pump
    int spells = 0;
    // The loop is written out because the till has to serve the pumps after each tick, which runTo
    // does not do.
    for (now = kStart; now < kStart + 1h; now += 200ms) {
        const std::size_t before = events.size();
        traffic->tick(now);
        serveLikeATill(loop, numbers);
        for (std::size_t at = before; at < events.size(); ++at) {
            switch (events[at].kind) {
            case Kind::QuietBegins:
                EXPECT_FALSE(quietSince);
                // Busy time is counted from the end of the spell before, and one tick of 200 ms is
                // allowed for noticing that it is over.
                EXPECT_LE(now - busySince, 5min + 200ms);
                quietSince = now;
                break;
            case Kind::QuietEnds:
                ASSERT_TRUE(quietSince);
                // The two minutes run from the last departure, not from QuietBegins: customers
                // already at the pumps may still finish after the spell has begun.
                EXPECT_GE(now - lastLeft, 2min);
                EXPECT_TRUE(std::ranges::all_of(numbers, [&](int pump) { return loop.pump(pump).status() == Status::Idle; }));
                quietSince.reset();
                busySince = now;
                ++spells;
                break;
            case Kind::NozzleLifted: EXPECT_FALSE(quietSince) << "a customer came in a quiet spell"; break;
            case Kind::SaleRead:
            // A customer is gone once the sale is read or the wait is given up; hanging up alone
            // leaves the pump in Money.
            case Kind::GaveUp: lastLeft = now; break;
            default: break;
            }
        }
    }
    // Six spells in an hour allow ten minutes for each round of traffic, last customers and empty
    // forecourt.
    EXPECT_GE(spells, 6);
    EXPECT_GT(std::count_if(events.begin(), events.end(), [](const auto& event) { return event.kind == Kind::SaleRead; }),
              60);
}

TEST(TrafficLine, NamesThePumpWhatHappenedAndTheSale)
{
    // Raw 5273900 is 527.39. The volume and money appear for the finished delivery, while the line
    // for a lifted nozzle leaves them out.
    EXPECT_EQ(common::trafficLine({2, Kind::HungUp, 23.45, text::Currency::fromRaw(5273900)}),
              "Pump 2: hung up, 23.45 litres, 527.39");
    EXPECT_EQ(common::trafficLine({4, Kind::NozzleLifted, 0, text::Currency()}), "Pump 4: a customer lifts the nozzle");
}

}  // namespace
}  // namespace qem::testing::simulators::gilbarco
