// The demo station with the reader network (`--tags qem`) as the Gilbarco simulator serves it: the
// network on its own port beside the loop, and customers who show the demo's tags at their pump's
// head before the pump calls.

#include "testing/demo/demostationcopy.h"
#include "testing/simulators/gilbarco/traffic/simsetup.h"
#include "testing/simulators/qemtag/stationnetwork.h"
#include "testing/station/tempstation.h"
#include "till/drivers/qemtag/tagframes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::testing::simulators::gilbarco {
namespace {

namespace frames = qem::till::drivers::qemtag;

// What the network answers a read of `head`: the tag shown there, "" when none is.
std::string readAt(common::SimulatedLoop& network, frames::HeadAddress head)
{
    const auto command = frames::commandFrame(head, "Tag", "On");
    const Bytes reply = network.exchange(command.value());
    const auto tag = frames::decodeReadReply(reply, head);
    return tag.value();
}

class TaggedDemoSim : public ::testing::Test {
protected:
    station::TempStation station;
    std::vector<std::string> shown;
};

TEST_F(TaggedDemoSim, CustomersShowTheDemosTagsAtTheirPumpsHead)
{
    copyDemoStation(station.root(), "demo", demo::demoForecourt(), demo::demoTagReader("qem"));
    common::SimulatedStation served = simulatedStation();
    ASSERT_EQ(served.sideLines.size(), 1u);
    EXPECT_EQ(served.sideLines[0].port, comm::tPort::COM2);
    common::SimulatedLoop& network = *served.sideLines[0].device;
    constexpr frames::HeadAddress pumpTwo{demo::kDemoTagReaderNumber, 2};
    EXPECT_EQ(readAt(network, pumpTwo), "") << "nobody at the pump yet";

    // The sets in turn: JOHN's tag alone, then the unknown one.
    common::CustomerPump& pump = served.pumps->customerPump(2);
    pump.liftNozzle();
    EXPECT_EQ(readAt(network, pumpTwo), demo::demoAttendantTag(2));
    pump.hangUp();
    EXPECT_EQ(readAt(network, pumpTwo), "") << "the customer took the tag along";

    pump.liftNozzle();
    EXPECT_EQ(readAt(network, pumpTwo), qemtag::UnknownTag);
}

TEST_F(TaggedDemoSim, TheSetsHoldEveryAttendantAndTheAccountsTagsFollowedByAnAttendants)
{
    copyDemoStation(station.root(), "demo", demo::demoForecourt(), demo::demoTagReader("qem"));
    const std::string john = demo::demoAttendantTag(2);
    const std::string unknown = qemtag::UnknownTag;
    EXPECT_EQ(qemtag::stationTagSets(),
              (std::vector<common::TagSet>{{john},
                                   {unknown},
                                   {demo::demoAttendantTag(3)},
                                   {unknown},
                                   {demo::demoAttendantTag(4)},
                                   {unknown},
                                   {demo::kDemoVehicleTag, john},
                                   {demo::kDemoAccountTag, john}}));
}

TEST_F(TaggedDemoSim, WithoutTagsThePumpsAloneAreServed)
{
    demo::copyDemoStation(station.root(), "demo");
    const common::SimulatedStation served = simulatedStation();
    EXPECT_TRUE(served.sideLines.empty());
    EXPECT_EQ(served.pumps, dynamic_cast<common::CustomerPumps*>(served.loop.get()));
}

}  // namespace
}  // namespace qem::testing::simulators::gilbarco
