// The Gilbarco tag pole on the Gilbarco loop's own line, through the whole till: at a tag-enabled
// pump's call the loop lends the pole its port, the pole reads the tag at the pump's head, the loop
// gets its port back, and the main screen's identification decides. An attendant's tag authorises
// the pump and the stacked delivery carries the attendant; a tag that is nobody's leaves the pump
// calling.

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/simulators/common/sharedline.h"
#include "testing/simulators/gilbarcotag/tagpole.h"
#include "till/app/tests/fuelroad/fuelroadfixture.h"
#include "till/app/ui/mainscreen.h"
#include "till/app/ui/tillforecourt.h"
#include "till/core/tillsettingsfile.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace qem::till::app::fuelroad {
namespace {

using qem::till::drivers::gilbarco::Status;

constexpr const char* PoleAttendantTag = "060504030201";
constexpr const char* PoleUnknownTag = "0F0E0D0C0B0A";
constexpr int PoleAttendant = 2;
constexpr const char* PoleAttendantName = "JOHN";
constexpr unsigned LoopRate = 5787;  // the demo loop's BRate
constexpr unsigned PoleRate = 4800;

class PoleOnTheRoad : public FuelRoadTest {
protected:
    PoleOnTheRoad()
    {
        core::tillSettingsFile().write(settings::qempos::Protocol::AutoAuth, false);
        db::Table pumpConf("ConfigData", "PumpConf");
        pumpConf.open();
        EXPECT_TRUE(pumpConf.findKey({RoadPump}));
        pumpConf.edit();
        pumpConf.fieldByName(field::PumpConf::TagEnable).setAsBoolean(true);
        pumpConf.fieldByName(field::PumpConf::TagType).setAsString("Gilbarco");
        pumpConf.fieldByName(field::PumpConf::TagInterface).setAsString("1");  // the loop's own interface
        pumpConf.fieldByName(field::PumpConf::Tag).setAsInteger(3);
        pumpConf.fieldByName(field::PumpConf::Head).setAsInteger(1);
        pumpConf.post();
        db::Table attendants("PermData", "Attend");
        attendants.open();
        EXPECT_TRUE(attendants.findKey({PoleAttendant}));
        attendants.edit();
        attendants.fieldByName(field::Attend::TagNumber).setAsString(PoleAttendantTag);
        attendants.fieldByName(field::Attend::Status).setAsBoolean(true);
        attendants.post();

        line.add(loop, LoopRate);
        line.add(pole, PoleRate);
    }

    // The till is up and the road's pump, polled once at Idle, has its nozzle lifted with `tag`
    // held at the pole's head.
    void callWith(const char* tag)
    {
        startTill(&serving);
        pollRoadPump();
        ASSERT_EQ(pump.status(), Status::Idle);
        pole.present(1, 3, tag);
        pump.liftNozzle();
    }

    qem::testing::simulators::gilbarcotag::TagPole pole;
    qem::testing::simulators::common::SharedLine line{
        [this] { return qem::testing::simulators::common::ptyLineRate(device); }};
    qem::testing::simulators::common::ServingClock serving{device, line,
                                                           qem::testing::simulators::gilbarco::ServeThreshold};
};

TEST_F(PoleOnTheRoad, AnAttendantsTagAuthorisesThePumpAndTheStackedSaleCarriesTheAttendant)
{
    callWith(PoleAttendantTag);

    pollRoadPump();

    ASSERT_EQ(pump.status(), Status::PPay) << "the loop had its port back to authorise the pump";
    EXPECT_EQ(qem::testing::simulators::common::ptyLineRate(device), LoopRate);
    EXPECT_EQ(forecourt().pumps()[RoadPump].PumpAttendant, PoleAttendantName);
    EXPECT_EQ(station.readFile("C:\\QemPos\\Error.Log").find("not authorised by tag"), std::string::npos);

    deliverToIdle(20.0);

    db::Table stacked("DispData", "Display");
    stacked.open();
    ASSERT_EQ(stacked.recordCount(), 1);
    EXPECT_EQ(stacked.fieldByName(field::Display::Attendant).asString(), PoleAttendantName);
    EXPECT_FALSE(stacked.fieldByName(field::Display::Debtor).asBoolean());
}

TEST_F(PoleOnTheRoad, AnUnknownTagIsRefusedAndThePumpWaits)
{
    callWith(PoleUnknownTag);

    pollRoadPump();
    pollRoadPump();

    EXPECT_EQ(pump.status(), Status::Call) << "read again at each call poll, refused each time";
    EXPECT_EQ(qem::testing::simulators::common::ptyLineRate(device), LoopRate);
    EXPECT_EQ(screen().lblTag->text(), "********0B0A NOT on system") << "a tag is shown by its last four only";
    EXPECT_TRUE(forecourt().pumps()[RoadPump].PumpAttendant.empty());
}

}  // namespace
}  // namespace qem::till::app::fuelroad
