// The demo station laid out with the reader network (`--tags qem`): pump 1 on the Gilbarco loop
// behind COM1 reads at head 1 of reader 1 on COM2, in depot mode, as the builder set it up and
// with nothing changed by hand. A demo customer's tags authorise the pump and the stacked sale
// carries the attendant, and the account when one was shown; an unknown tag is refused.

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/demo/demoaccounts.h"
#include "testing/demo/demotags.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/simulators/qemtag/stationnetwork.h"
#include "testing/simulators/qemtag/tagnetwork.h"
#include "till/app/tests/fuelroad/fuelroadfixture.h"
#include "till/app/ui/tillforecourt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::till::app::fuelroad {
namespace {

using qem::till::drivers::gilbarco::Status;
namespace demo = qem::testing::demo;
namespace qemtag = qem::testing::simulators::qemtag;

constexpr qem::till::drivers::qemtag::HeadAddress DemoPumpHead{demo::kDemoTagReaderNumber, RoadPump};

struct DemoCustomer {
    const char* name;
    std::vector<std::string> tags;  // shown one a call poll
    bool authorised;
    const char* attendant;
    const char* account;  // "" for a cash sale
    const char* vehicle;
};

void PrintTo(const DemoCustomer& customer, std::ostream* out) { *out << customer.name; }

const std::string John = demo::demoAttendantTag(2);

const DemoCustomer demoCustomers[] = {
    {"AttendantAloneIsACashSale", {John}, true, "JOHN", "", ""},
    {"VehicleThenAttendant", {demo::kDemoVehicleTag, John}, true, "JOHN", "1001", demo::kDemoTaggedVehicle},
    {"AccountThenAttendant", {demo::kDemoAccountTag, John}, true, "JOHN", "1001", ""},
    {"UnknownTagIsRefused", {qemtag::UnknownTag, qemtag::UnknownTag}, false, "", "", ""},
};

class DemoTagRoad : public FuelRoadTest, public ::testing::WithParamInterface<DemoCustomer> {
protected:
    DemoTagRoad() : FuelRoadTest("qem")
    {
        serving.manual.set(clock.now());
        serving.serveAlso(readerLine, network, qemtag::ServeThreshold);
        network.addHead(DemoPumpHead);
    }

    qem::testing::pty::PtyPort readerLine{comm::tPort::COM2};
    qemtag::TagNetwork network;
    qem::testing::simulators::common::ServingClock serving{device, loop,
                                                          qem::testing::simulators::gilbarco::ServeThreshold};
};

TEST_P(DemoTagRoad, TheCustomersTagsDecideTheSale)
{
    namespace f = field::Display;
    const DemoCustomer& customer = GetParam();
    startTill(&serving);
    pollRoadPump();
    pump.liftNozzle();
    for (const auto& tag : customer.tags) {
        network.present(DemoPumpHead, tag);
        pollRoadPump();
    }
    if (!customer.authorised) {
        EXPECT_EQ(pump.status(), Status::Call);
        return;
    }
    ASSERT_EQ(pump.status(), Status::PPay);
    if (*customer.account)
        forecourt().pumps()[RoadPump].PumpAccountOK = true;  // as the main screen's account check leaves it

    deliverToIdle(20.0);

    db::Table stacked("DispData", "Display");
    stacked.open();
    ASSERT_EQ(stacked.recordCount(), 1);
    EXPECT_EQ(stacked.fieldByName(f::Attendant).asString(), customer.attendant);
    EXPECT_EQ(stacked.fieldByName(f::Debtor).asBoolean(), *customer.account != '\0');
    EXPECT_EQ(stacked.fieldByName(f::AccNum).asString(), customer.account);
    EXPECT_EQ(stacked.fieldByName(f::RegNum).asString(), customer.vehicle);
}

INSTANTIATE_TEST_SUITE_P(DemoCustomers, DemoTagRoad, ::testing::ValuesIn(demoCustomers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qem::till::app::fuelroad
