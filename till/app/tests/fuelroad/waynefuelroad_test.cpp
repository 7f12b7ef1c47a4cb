// Wayne Dir, iGem and M70 deliveries on one line, from the nozzle through the till's own host and
// posting to the stack and the ring-up: the demo's Wayne forecourt.

#include "common/settings/protoini.h"
#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/simulators/wayne/loopsimulator.h"
#include "till/app/tests/fuelroad/fuelroadfixture.h"
#include "till/app/ui/mainscreen.h"
#include "till/app/ui/tillforecourt.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace qem::till::app::fuelroad {
namespace {

namespace k = domain::pumpfile::pumpkeys;
using qem::testing::simulators::wayne::Family;

// The demo's Wayne line: a Dir pump, an iGem pump and an M70 pump, each with one hose.
struct WaynePump {
    int number;
    const char* pumpType;
    Family family;
};
// The numbers must already exist as PumpConf records, because the fixture edits those records and
// adds none.
constexpr WaynePump waynePumps[] = {{1, "Wayne Dir", Family::Direct},
                                    {2, "Wayne IGem", Family::IGem},
                                    {3, "Wayne M70", Family::M70}};

class WayneFuelRoad : public FuelRoadTest {
protected:
    WayneFuelRoad()
    {
        // Starts the serving clock at the fixture clock's time, before a till runs on it.
        serving.manual.set(clock.now());
        // No interface kind stands for a Wayne port: it is recorded on one that opens nothing.
        settings::ProtoIniFile().write(settings::proto::Interface::PumpType(1), "AGW - SPD/MPD");
        db::Table conf("ConfigData", "PumpConf");
        conf.open();
        for (const WaynePump& pump : waynePumps) {
            // Throwing here ends the fixture's construction, so the test body never runs against a
            // half-configured forecourt.
            if (!conf.findKey({pump.number}))
                throw std::logic_error("the demo station has no pump " + std::to_string(pump.number));
            conf.edit();
            conf.fieldByName(field::PumpConf::PumpType).setAsString(pump.pumpType);
            conf.fieldByName(field::PumpConf::NumberHose).setAsInteger(1);
            conf.post();
            // One hose here matches the NumberHose just stored, so till and simulator agree on the
            // pump's layout.
            wayne.addPump(pump.number, pump.family, 1, {'1', 'A'});
        }
    }

    void poll(int pump) { forecourt().host()->PollPump(pump); }

    qem::testing::simulators::wayne::LoopSimulator wayne;
    qem::testing::simulators::common::ServingClock serving{device, wayne,
                                                           qem::testing::simulators::wayne::ServeThreshold};
};

// Opens the table afresh on each call and scans every row, so the count reflects what the posting
// has stored by then.
int stackedFor(int pump)
{
    db::Table stack("DispData", "Display");
    stack.open();
    int rows = 0;
    for (stack.first(); !stack.eof(); stack.next())
        rows += stack.fieldByName(field::Display::Pump).asInteger() == pump ? 1 : 0;
    return rows;
}

// Takes each pump through price, call, delivery and hang-up by explicit polls, and rings up only
// after all three deliveries are stacked, so each ring-up has to find its own pump's sale among
// them.
TEST_F(WayneFuelRoad, EachFamilysDeliveryReachesTheStackOnceAndIsRungUp)
{
    startTill(&serving);
    for (const WaynePump& waynePump : waynePumps) {
        SCOPED_TRACE(waynePump.pumpType);
        auto& pump = wayne.pump(waynePump.number);
        poll(waynePump.number);
        ASSERT_EQ(pump.price(1), text::Currency::fromDouble(22.49)) << "priced at the first idle poll";
        pump.liftNozzle();
        // The lifted nozzle is noticed only when the till polls, so authorisation is checked after
        // this poll.
        poll(waynePump.number);
        ASSERT_TRUE(pump.authorised());
        pump.deliver(10.0);
        poll(waynePump.number);
        pump.hangUp();
        // Polls until the posting has cleared IdleToDisp, five times at most, so a stuck sale
        // fails the checks below instead of looping forever.
        for (int polls = 0; polls < 5 && domain::pumpfile::PumpFile(waynePump.number).read(k::IdleToDisp); ++polls)
            poll(waynePump.number);
        // One more poll after the flag clears: a delivery posted a second time would raise the
        // count below to 2.
        poll(waynePump.number);
        EXPECT_EQ(stackedFor(waynePump.number), 1);
        EXPECT_FALSE(domain::pumpfile::PumpFile(waynePump.number).read(k::IdleToDisp));
    }

    for (const WaynePump& waynePump : waynePumps) {
        ringUpAndPayCash(waynePump.number, "300");
        // 10 litres at 22.49 cost 224.90, and 300 less 224.90 leaves 75.10.
        EXPECT_EQ(screen().lblChange->text(), "R  75.10");
    }
    db::Table sold("TempData", "SaleMast");
    sold.open();
    EXPECT_EQ(sold.recordCount(), 3);
    EXPECT_EQ(stackedFor(1) + stackedFor(2) + stackedFor(3), 0) << "every delivery left the stack with its sale";
}

}  // namespace
}  // namespace qem::till::app::fuelroad
