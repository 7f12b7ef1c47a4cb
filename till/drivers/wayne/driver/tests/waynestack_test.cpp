// Wayne deliveries from the nozzle to the stack through the till's own posting, also with the
// till restarted half-way: every delivery is stacked once.

#include "domain/pumpfile/pumpfile.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/simulators/wayne/loopsimulator.h"
#include "till/core/tillsettingsfile.h"
#include "till/drivers/wayne/driver/tests/hostpoll.h"
#include "till/drivers/wayne/driver/wayneregistry.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"
#include "till/forecourt/host/configloader.h"
#include "till/forecourt/posting/tests/postingfixture.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace qem::till::drivers::wayne {
namespace {

namespace k = domain::pumpfile::pumpkeys;
using testing::simulators::wayne::Fault;
using testing::simulators::wayne::SimulatedPump;

constexpr int stackPort = 1;  // COM2

// Joins the posting fixture to real Wayne drivers and simulated pumps. The pumps and the pump
// files outlive startTill(), while posting and drivers are built anew, which is what lets a test
// cut a sale in two.
class WayneStackTest : public forecourt::posting::testing::PostingTest {
protected:
    WayneStackTest()
    {
        // The drivers pause on their own clock, apart from the one the posting uses; both start
        // from the same time.
        serving.manual.set(clock.now());
        station.writeFile(core::TillSettingsPath, "[Protocol]\nAutoAuth=1\n");
        settings.SaleStackLimit = 2;
        forecourt::host::LoadPriceInfo(config, settings);
        config.InterfacePort[1] = stackPort;
        // Comes last because the drivers are built on the settings, prices and port filled in
        // above.
        startTill();
    }

    // The till starts: pump state from the pump files, a new posting and new drivers.
    void startTill()
    {
        // The drivers refer to the context and the context to the posting, so they are torn down
        // in that order before restart() replaces the posting.
        family.reset();
        context.reset();
        restart();
        // The protocol, interface and hose count are set again for every pump added so far. At the
        // first start the list is empty.
        for (const auto& [number, code] : codes) describePump(number, code);
        context.emplace(
            forecourt::driverkit::DriverContext{pumps,
                                                config,
                                                settings,
                                                polling,
                                                *posting,
                                                tiles,
                                                links,
                                                serving,
                                                drivePacer,
                                                [this](const std::string& line) { driverErrors.push_back(line); },
                                                {}});
        // The new drivers remember nothing of a sale in progress, not even the last volume seen;
        // whatever survives has to come from the pump files or from the pump itself.
        family = std::make_unique<WayneFamily>(*context);
    }

    SimulatedPump& addPump(int number, int code)
    {
        // Remembered so that a later startTill() can describe the pump again.
        codes.emplace_back(number, code);
        describePump(number, code);
        auto& pump = loop.addPump(number, familyOfProtocol(code).value(), 1, {'1', 'A'});
        // Sends the price flagged by describePump, so the pump is priced and ready when a test
        // lifts the nozzle.
        poll(number);
        EXPECT_TRUE(pump.price(1)) << "pump " << number << " priced at its first poll";
        return pump;
    }

    // Also runs at each restart, so a restarted till has a price change pending again. The '1' and
    // 'A' must match those given to the simulated pump in addPump.
    void describePump(int number, int code)
    {
        auto& state = pumps[number];
        state.PumpProtocol = code;
        state.PumpHoseCount = 1;
        state.PumpInterface = 1;
        state.PumpCommaLit = '1';
        state.PumpRegion = 'A';
        state.PumpPriceChange = true;
    }

    void poll(int number)
    {
        const auto polled = pollAsTheHost(*family, pumps[number], number, stackPort);
        ASSERT_TRUE(polled.done());
    }

    // Stops with the nozzle hung up but not yet polled, so the test chooses which poll finds the
    // finished sale and can set up a failure first. A failed ASSERT leaves only this helper; the
    // test itself goes on.
    void deliver(SimulatedPump& pump, double litres)
    {
        pump.liftNozzle();
        poll(pump.number());
        ASSERT_TRUE(pump.authorised());
        pump.deliver(litres);
        poll(pump.number());
        pump.hangUp();
    }

    // Counts the rows of all pumps together, so tests compare with a count taken before the
    // delivery.
    int stacked() { return rowCount("DispData", "Display"); }

    // Members are destroyed in reverse order: the drivers go first, then their context, then the
    // clock, loop and port they work on. Keep family and context at the end.
    testing::pty::PtyPort device{comm::tPort::COM2};
    testing::simulators::wayne::LoopSimulator loop;
    testing::simulators::common::ServingClock serving{device, loop, testing::simulators::wayne::ServeThreshold};
    forecourt::pacing::ClockPacer drivePacer{serving};
    forecourt::driverkit::ForecourtConfig config;
    core::settings::TillSettings settings;
    forecourt::driverkit::PollFlags polling;
    forecourt::driverkit::testing::RecordingScreen tiles;
    forecourt::driverkit::DriverLinks links;
    std::vector<std::string> driverErrors;
    std::vector<std::pair<int, int>> codes;
    std::optional<forecourt::driverkit::DriverContext> context;
    std::unique_ptr<WayneFamily> family;
};

TEST_F(WayneStackTest, ADeliveryOfEachFamilyIsStackedOnceAndThePumpIsFreedForTheNext)
{
    struct Case {
        int pump;
        int code;
        double litres;
    };
    for (const Case test : {Case{1, DirCode, 10.0}, Case{2, IGemCode, 8.0}, Case{3, M70Code, 6.0}}) {
        SCOPED_TRACE(test.code);
        auto& pump = addPump(test.pump, test.code);
        // Taken anew for each pump, because the rows of the earlier pumps stay on the stack.
        const int before = stacked();
        deliver(pump, test.litres);
        poll(test.pump);
        EXPECT_EQ(stacked(), before + 1);
        EXPECT_FALSE(domain::pumpfile::PumpFile(test.pump).read(k::IdleToDisp)) << "the posting freed the pump";
        // The nozzle is still hung up and the pump may report the same finished sale, so these
        // extra polls would show a second posting.
        poll(test.pump);
        poll(test.pump);
        EXPECT_EQ(stacked(), before + 1) << "and posts nothing twice";
        EXPECT_EQ(tiles.statuses[test.pump].substr(0, 4), "Idle");
    }
    // The M70 reading after its price download writes its values; nothing else is written.
    for (const auto& line : driverErrors)
        EXPECT_EQ(line.rfind("Liters - ", 0), 0u) << line;
}

TEST_F(WayneStackTest, ADirSaleReadBeforeTheTillDiedIsPostedOnceAfterItsRestart)
{
    auto& pump = addPump(1, DirCode);
    const int before = stacked();
    deliver(pump, 12.0);
    // This is the posting's clock, not the one the drivers pause on. The driver reads the sale
    // undisturbed, and the exception strikes at the posting's first pause, before a row is
    // stacked.
    clock.onPause = [](int) { throw std::runtime_error("the till dies"); };
    poll(1);
    ASSERT_TRUE(domain::pumpfile::PumpFile(1).read(k::Step(1))) << "the sale was read before the posting began";
    ASSERT_EQ(stacked(), before);

    // Removed before the restart, or the new posting would die at the same pause.
    clock.onPause = nullptr;
    startTill();
    // Counted after the restart, so the one extra request below belongs to the poll alone. Step(1)
    // in the pump file tells the new drivers that the sale has already been read.
    const auto asked = pump.requests().size();
    poll(1);
    EXPECT_EQ(stacked(), before + 1);
    EXPECT_EQ(pump.requests().size(), asked + 1) << "the status request alone: the pump is not read again";
    poll(1);
    EXPECT_EQ(stacked(), before + 1);
}

TEST_F(WayneStackTest, AnM70SaleCutOffBetweenItsTotaliserReadingsIsPostedOnceAfterARestart)
{
    auto& pump = addPump(3, M70Code);
    const int before = stacked();
    deliver(pump, 5.0);
    // The second reading's reply is lost: the till goes before the sale is proven.
    pump.failNext(Fault::Silent, 1, 3);
    poll(3);
    ASSERT_EQ(stacked(), before);
    // The unproven sale remains marked in the pump file, and that mark is what the restarted till
    // picks up.
    ASSERT_TRUE(domain::pumpfile::PumpFile(3).read(k::IdleToDisp));

    startTill();
    // The single silence is spent, so this poll can prove the sale and post it; the poll after it
    // must add nothing.
    poll(3);
    EXPECT_EQ(stacked(), before + 1);
    poll(3);
    EXPECT_EQ(stacked(), before + 1);
}

}  // namespace
}  // namespace qem::till::drivers::wayne
