// A delivery from an AGW pump to the stack through the till's own posting on a demo station,
// and the same with the till stopped between reading the sale, posting it and clearing the hose:
// the delivery is stacked once and the hose cleared once.

#include "domain/pumpfile/pumpfile.h"
#include "platform/log/salelog.h"
#include "tables/fieldnames.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/agw/loopsimulator.h"
#include "testing/simulators/common/servingclock.h"
#include "till/core/tillsettingsfile.h"
#include "till/drivers/agw/driver/agwprot.h"
#include "till/drivers/agw/requests.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"
#include "till/forecourt/posting/killtest/stationfigures.h"
#include "till/forecourt/posting/tests/postingfixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace qem::till::drivers::agw {
namespace {

namespace k = domain::pumpfile::pumpkeys;
using Hoses = std::vector<int>;

// Where the till stops, as a kill would leave its files.
enum class Stop { Never, AfterSaleRead, InThePosting, BeforeTheClear };

// Stands in for the process being killed: thrown out of a hand-over call or a posting pause, it
// abandons the rest of the poll, leaving only what was already written to files.
class TillStopped : public std::runtime_error {
public:
    TillStopped() : std::runtime_error("the till stopped") {}
};

// The posting as the driver calls it, stopping the till once at the point the test names.
class StoppingHandOver final : public forecourt::driverkit::SaleHandOver {
public:
    // Keeps a reference to the owning pointer, not to the posting. Each call therefore goes to
    // whatever posting the pointer holds at that moment, also after a restart has replaced it.
    explicit StoppingHandOver(std::unique_ptr<forecourt::posting::SalePosting>& posting) : posting_(posting) {}

    bool ReadPumpSale(int pump) override
    {
        // Stops before the posting is called at all: the pump has given its sale, but nothing has
        // been stacked.
        stopAt(Stop::AfterSaleRead);
        return posting_->ReadPumpSale(pump);
    }
    forecourt::pacing::Task<> CommitSale(int pump) override
    {
        co_await posting_->CommitSale(pump);
        // Reached only once the commit has finished, so the sale is stacked while the hose still
        // waits for its clear.
        stopAt(Stop::BeforeTheClear);
    }
    forecourt::pacing::Task<bool> VerifySaleByTotes(int pump) override { return posting_->VerifySaleByTotes(pump); }
    void ResetPumpAfterSale(int pump, const std::string& reason) override
    {
        posting_->ResetPumpAfterSale(pump, reason);
    }

    // Disarms itself before throwing. Otherwise the restarted till, which passes the same point
    // through this same object, would be stopped again.
    void stopAt(Stop point)
    {
        if (stop == point) {
            stop = Stop::Never;
            throw TillStopped();
        }
    }
    // Set by the test just before the poll to be interrupted, and also read by the clock's pause
    // callback for the stop inside the posting.
    Stop stop = Stop::Never;

private:
    std::unique_ptr<forecourt::posting::SalePosting>& posting_;
};

// The count of hoses on the pump is kept apart from the one hose that delivers; money is the
// amount expected on the stack.
struct RoadCase {
    const char* name;
    int pump;
    int hoses;
    int hose;
    Stop stop;
    const char* money;
};

// Joins the real posting of the base fixture to a real driver talking to a simulated loop. Two
// clocks are involved: the base fixture's clock paces the posting, driverClock paces the driver
// and serves the loop. The simulator outlives every restart, so its request record covers both
// tills.
class AgwRoadTest : public forecourt::posting::testing::PostingTest, public ::testing::WithParamInterface<RoadCase> {
protected:
    AgwRoadTest()
    {
        station.writeFile(core::TillSettingsPath, "[Protocol]\nAutoAuth=1\n");
        // The demo's grades: hose h draws grade h from tank h.
        const char* prices[] = {"22.49", "22.13", "21.02", "20.87"};
        for (int hose = 1; hose <= 4; ++hose) {
            // The tables are indexed from 1 and the price list from 0, hence the hose - 1 below.
            config.TankGrade[hose] = static_cast<std::int16_t>(hose);
            config.GradePrice[1][hose] = forecourt::posting::testing::money(prices[hose - 1]);
        }
        for (int pump = 1; pump <= 4; ++pump)
            for (int hose = 1; hose <= 4; ++hose)
                config.HoseTank[pump][hose] = static_cast<std::int16_t>(hose);
        // The posting's pauses are the test's to count; the stop in the posting is at its second.
        clock.onPause = [this](int pause) {
            // Disarmed before the throw for the same reason as in stopAt: the restarted till has
            // to get past its own second pause.
            if (sales.stop == Stop::InThePosting && pause == 2) {
                sales.stop = Stop::Never;
                throw TillStopped();
            }
        };
    }

    testing::simulators::agw::SimulatedPump& addPump(int pump, int hoses)
    {
        auto& simulated = loop.addPump(pump, hoses);
        for (int hose = 1; hose <= hoses; ++hose)
            simulated.setPrice(hose, config.GradePrice[1][hose]);
        return simulated;
    }

    // The till (again): its pump state from the pump files, a fresh driver on the loop.
    void startTill(int hoses)
    {
        restart();
        // Has to follow restart(), which brings the pump state back from the files.
        for (auto& pump : pumps)
            pump.PumpHoseCount = hoses;
        // emplace destroys the old driver before building the new one, so nothing the old one held
        // in memory reaches the restarted till.
        driver.emplace(context, shared);
        driver->Connect(1);
        ASSERT_TRUE(driver->portOpen());
    }

    // Runs one poll to its end, then sleeps on the clock that serves the loop, so that a frame
    // sent last, such as a clear, can reach the pump before the test's next step.
    void poll(int pump)
    {
        driver->Poll(pump).result();
        driverClock.sleepFor(testing::simulators::agw::ServeThreshold);
    }

    // Counts every stacked row of the pump, so a sale posted again after the restart would show as
    // 2.
    int stackedRowsOf(int pump)
    {
        int rows = 0;
        for (const auto& row : qem::till::forecourt::posting::testing::readSaleRows("DispData", "Display"))
            rows += std::get<1>(row) == pump ? 1 : 0;
        return rows;
    }

    // Hoses in the order asked, repeats kept: a hose 2 cleared twice gives two entries and does
    // not equal the expected single one.
    std::vector<int> hosesAsked(int pump, Command command)
    {
        std::vector<int> hoses;
        for (const Request& request : loop.pump(pump).requests())
            if (request.command == command)
                hoses.push_back(request.hose);
        return hoses;
    }

    qem::testing::pty::PtyPort device{comm::tPort::COM2};
    qem::testing::simulators::agw::LoopSimulator loop;
    // Refers to device and loop, so it must be declared after them.
    qem::testing::simulators::common::ServingClock driverClock{device, loop,
                                                               qem::testing::simulators::agw::ServeThreshold};
    forecourt::pacing::ClockPacer driverPacer{driverClock};
    forecourt::driverkit::ForecourtConfig config;
    core::settings::TillSettings settings;
    forecourt::driverkit::PollFlags polling;
    StoppingHandOver sales{posting};
    qem::till::forecourt::driverkit::testing::RecordingScreen tiles;
    forecourt::driverkit::DriverLinks links;
    std::vector<std::string> driverErrors;
    forecourt::driverkit::DriverContext context{
        pumps, config, settings,    polling,     sales,
        tiles, links,  driverClock, driverPacer, [this](const std::string& line) { driverErrors.push_back(line); },
        {}};
    AgwShared shared{AgwSettings{}, {}};
    // Declared last, so it is destroyed first, while the context and shared state it was built
    // with still exist. Empty until startTill.
    std::optional<TfrmAgwSpd> driver;
};

// Three polls carry the sale: one with the nozzle lifted, one after the delivery, one after
// hanging up. A stopped case then starts a new till and polls again, and every case must end with
// the same figures.
TEST_P(AgwRoadTest, TheDeliveryIsStackedOnceAndItsHoseClearedOnceWhereverTheTillStopped)
{
    const RoadCase& c = GetParam();
    auto& pump = addPump(c.pump, c.hoses);
    startTill(c.hoses);
    pump.liftNozzle(c.hose);
    poll(c.pump);
    pump.deliver(c.hose, 10.0);
    poll(c.pump);
    pump.hangUp(c.hose);

    // Armed only now, so the first two polls run undisturbed and the stop falls in the poll that
    // handles the finished sale.
    sales.stop = c.stop;
    poll(c.pump);
    if (c.stop != Stop::Never) {
        EXPECT_EQ(driverErrors.size(), 1u) << "the stop ends that poll";
        // Read afresh from the pump file, which is all the next till will have: at each of the
        // three stops the hose is already recorded there.
        EXPECT_EQ(domain::pumpfile::PumpFile(c.pump).read(k::HoseToClear), c.hose)
            << "kept with the sale, before the clear";
        startTill(c.hoses);
        // The pump is not touched in between, so this poll has to finish the sale from the files.
        poll(c.pump);
    }
    poll(c.pump);  // one more: nothing is left to do

    EXPECT_EQ(stackedRowsOf(c.pump), 1);
    EXPECT_EQ(moneyOf("DispData", "Display", field::Display::Pump, db::Value(c.pump), field::Display::TotalCurr),
              forecourt::posting::testing::money(c.money));
    // Counted over both tills: a second entry would mean that the restarted till asked the pump
    // again instead of using the kept sale.
    EXPECT_EQ(hosesAsked(c.pump, Command::SaleData), (Hoses{c.hose})) << "the sale is read from the pump once";
    EXPECT_EQ(hosesAsked(c.pump, Command::ClearHose), (Hoses{c.hose}));
    EXPECT_EQ(pump.hoseState(c.hose), Status::Idle);
    const domain::pumpfile::PumpFileContents file = domain::pumpfile::PumpFile(c.pump).contents();
    EXPECT_FALSE(file.read(k::IdleToDisp));
    EXPECT_TRUE(file.read(k::SaleOK));
    // Zero means no hose is waiting, so a later start has nothing to clear.
    EXPECT_EQ(file.read(k::HoseToClear), 0);
}

// Each stop runs on a single-hose and a multi-hose pump, the latter on hose 2 so that a clear sent
// to hose 1 would be noticed. There 10 litres at 22.13 make 221.30.
INSTANTIATE_TEST_SUITE_P(
    Roads, AgwRoadTest,
    ::testing::Values(RoadCase{"SingleHose", 1, 1, 1, Stop::Never, "224.90"},
                      RoadCase{"MultiHose", 3, 4, 2, Stop::Never, "221.30"},
                      RoadCase{"SingleHoseStoppedAfterTheSaleRead", 1, 1, 1, Stop::AfterSaleRead, "224.90"},
                      RoadCase{"MultiHoseStoppedAfterTheSaleRead", 3, 4, 2, Stop::AfterSaleRead, "221.30"},
                      RoadCase{"SingleHoseStoppedInThePosting", 1, 1, 1, Stop::InThePosting, "224.90"},
                      RoadCase{"MultiHoseStoppedInThePosting", 3, 4, 2, Stop::InThePosting, "221.30"},
                      RoadCase{"SingleHoseStoppedBeforeTheClear", 1, 1, 1, Stop::BeforeTheClear, "224.90"},
                      RoadCase{"MultiHoseStoppedBeforeTheClear", 3, 4, 2, Stop::BeforeTheClear, "221.30"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qem::till::drivers::agw
