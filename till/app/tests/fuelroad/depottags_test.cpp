// Depot mode on the demo station: pump 1 on the Gilbarco loop behind COM1 reads its tags at head
// B of reader 7 on the tag-reader network behind COM2. A driver's, a vehicle's and an attendant's
// tag, one at each call poll, authorise the pump, and the stacked delivery carries all three.

#include "common/settings/protoini.h"
#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/simulators/qemtag/tagnetwork.h"
#include "till/app/tests/fuelroad/fuelroadfixture.h"
#include "till/app/ui/mainscreen.h"
#include "till/app/ui/menuwiring.h"
#include "till/app/ui/tillforecourt.h"
#include "till/core/tillsettingsfile.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <functional>
#include <string>
#include <vector>

namespace qem::till::app::fuelroad {
namespace {

using qem::till::drivers::gilbarco::Status;
using qem::testing::simulators::qemtag::Light;
namespace k = domain::pumpfile::pumpkeys;

// Reader 7, head 2. The simulated network and the pump's PumpConf row both take their numbers from
// here, so that they cannot drift apart.
constexpr qem::till::drivers::qemtag::HeadAddress PumpHead{7, 2};
constexpr const char* DriverTag = "E00000000007";
constexpr const char* VehicleTag = "0102030405A6";
constexpr const char* AttendantTag = "0A0000000002";
// The fixture writes this tag to no row, so an enrolment can take it as new.
constexpr const char* NewAttendantTag = "0B0000000099";

// A maintenance window waiting for the tag it enrols.
class EnrolmentWindow final : public accounts::TagEnrolmentSink {
public:
    void takeTag(const std::string& tag) override { taken.push_back(tag); }
    // Attendant numbers and the messages of tagNotChecked share one list. A test that expects
    // exactly "2" therefore also fails when the tag could not be checked.
    void tagOfAttendant(const std::string& attendantNo) override { usedBy.push_back(attendantNo); }
    void tagNotChecked(const std::string& message) override { usedBy.push_back(message); }

    std::vector<std::string> taken;
    std::vector<std::string> usedBy;
};

// Changes one existing row, found by its key; PumpConf lies in ConfigData and any other table is
// looked for in PermData. A missing row fails the test, but the assertion leaves only this
// function, so the fixture goes on with the row unchanged.
void editRow(const char* table, const std::vector<db::Value>& key, const std::function<void(db::Table&)>& change)
{
    db::Table rows(table == std::string("PumpConf") ? "ConfigData" : "PermData", table);
    rows.open();
    ASSERT_TRUE(rows.findKey(key)) << table;
    rows.edit();
    change(rows);
    rows.post();
}

// Prepares the reader network, the settings and the rows that link each tag to its owner. It does
// not start the till: each test does so itself and can still change a setting before.
class DepotRoad : public FuelRoadTest {
protected:
    DepotRoad()
    {
        serving.manual.set(clock.now());
        // Has the reader line served together with the pump loop, so that one serving clock
        // answers the till on both ports.
        serving.serveAlso(readerLine, network, qem::testing::simulators::qemtag::ServeThreshold);
        network.addHead(PumpHead);

        settings::ProtoIniFile interfaces;
        // Interface entry 2 is the tag-reader network; its port must be the one that readerLine
        // stands for.
        interfaces.write(settings::proto::Interface::PumpType(2), "Tagging - Qem");
        interfaces.write(settings::proto::Interface::Port(2), "COM 2");
        interfaces.write(settings::proto::Interface::Enabled(2), true);
        auto file = core::tillSettingsFile();
        for (const auto& key : {settings::qempos::Depo::Tagging, settings::qempos::Depo::FirstTagEnable,
                                settings::qempos::Depo::SecondTagEnable, settings::qempos::Depo::ThirdTagEnable})
            file.write(key, true);

        editRow("PumpConf", {RoadPump}, [](db::Table& row) {
            row.fieldByName(field::PumpConf::TagEnable).setAsBoolean(true);
            row.fieldByName(field::PumpConf::TagType).setAsString("Qem Tagging");
            row.fieldByName(field::PumpConf::Tag).setAsInteger(PumpHead.reader);
            row.fieldByName(field::PumpConf::Head).setAsInteger(PumpHead.head);
        });
        // Attendant 2 is the demo station's JOHN, the name the delivery must carry and the number
        // the enrolment test expects as the tag's owner.
        editRow("Attend", {2}, [](db::Table& row) {
            row.fieldByName(field::Attend::TagNumber).setAsString(AttendantTag);
            row.fieldByName(field::Attend::Status).setAsBoolean(true);
        });
        // This vehicle belongs to account 1001, which is how its tag alone brings the account
        // number into the pump file.
        editRow("DebtVech", {"RT001GP"},
                [](db::Table& row) { row.fieldByName(field::DebtVech::TagNumber).setAsString(VehicleTag); });
        editRow("DebtMast", {1001},
                [](db::Table& row) { row.fieldByName(field::DebtMast::AccLimit).setAsString("0"); });
        // The driver is a new row, so it is appended here; editRow can only change a row that
        // exists.
        db::Table drivers("PermData", "Drivers");
        drivers.open();
        drivers.append();
        drivers.fieldByName(field::Drivers::EmpNu).setAsString("E7");
        drivers.fieldByName(field::Drivers::Name).setAsString("SIPHO");
        drivers.fieldByName(field::Drivers::TagNumber).setAsString(DriverTag);
        drivers.post();
    }

    // One call poll with `tag` held at the pump's head.
    void callWith(const char* tag)
    {
        // The tag must be at the head before the poll, since the till reads it during that poll.
        network.present(PumpHead, tag);
        pollRoadPump();
    }

    qem::testing::pty::PtyPort readerLine{comm::tPort::COM2};
    qem::testing::simulators::qemtag::TagNetwork network;
    // Declared after the line and the network it serves, so it is destroyed before them.
    qem::testing::simulators::common::ServingClock serving{device, loop,
                                                           qem::testing::simulators::gilbarco::ServeThreshold};
};

// Shows the tags in the order driver, vehicle, attendant. The pump stays at Call after the first
// two and reaches PPay only with the third, and the delivery must then name all three and the
// account.
TEST_F(DepotRoad, ADriverAVehicleAndAnAttendantAuthoriseThePumpOnThreeCalls)
{
    namespace f = field::Display;
    startTill(&serving);
    pollRoadPump();
    pump.liftNozzle();

    callWith(DriverTag);
    EXPECT_EQ(pump.status(), Status::Call);
    callWith(VehicleTag);
    EXPECT_EQ(pump.status(), Status::Call) << "the driver and the vehicle are in; the attendant is asked for";
    EXPECT_EQ(domain::pumpfile::PumpFile(RoadPump).read(k::AccNum), "1001")
        << "the call keeps what the earlier tags left";
    callWith(AttendantTag);
    ASSERT_EQ(pump.status(), Status::PPay) << "authorised once the account check passed";
    EXPECT_EQ(network.light(PumpHead), Light::Green);
    // A reference to the live pump state, so the checks after the delivery see what the return to
    // Idle has cleared.
    auto& state = forecourt().pumps()[RoadPump];
    state.PumpAccountOK = true;  // as an account check of the main screen leaves it

    deliverToIdle(20.0);

    db::Table stacked("DispData", "Display");
    stacked.open();
    ASSERT_EQ(stacked.recordCount(), 1);
    EXPECT_TRUE(stacked.fieldByName(f::Debtor).asBoolean());
    EXPECT_EQ(stacked.fieldByName(f::AccNum).asString(), "1001");
    EXPECT_EQ(stacked.fieldByName(f::RegNum).asString(), "RT001GP");
    EXPECT_EQ(stacked.fieldByName(f::DriverName).asString(), "SIPHO");
    EXPECT_EQ(stacked.fieldByName(f::Attendant).asString(), "JOHN");

    EXPECT_FALSE(state.PumpDepoTagDone) << "the pump is Idle: the next customer's tags are read";
    EXPECT_FALSE(state.depotTagsUnderWay());
    EXPECT_FALSE(state.PumpAccountOK) << "on a Gilbarco pump too";
}

// Outside depot mode, on a network whose head answers the light commands: that answer is not
// taken for the tag, so the pump is authorised for the attendant's tag shown.
TEST_F(DepotRoad, AHeadThatAnswersItsLightsStillHasItsPumpAuthorisedByTheTagShown)
{
    // Written before the till starts, to take the place of the value the fixture set.
    core::tillSettingsFile().write(settings::qempos::Depo::Tagging, false);
    network.answerLights(PumpHead);
    startTill(&serving);
    pollRoadPump();
    pump.liftNozzle();

    // One tag is enough here: a single call poll leads to PPay, where depot mode stays at Call
    // after its first tag.
    callWith(AttendantTag);
    ASSERT_EQ(pump.status(), Status::PPay);
    EXPECT_EQ(forecourt().pumps()[RoadPump].PumpAttendant, "JOHN");
    EXPECT_EQ(network.light(PumpHead), Light::Green);
}

// The attendant window's "Read Tag" in depot mode: the tag is read as with depot mode off and goes
// to the window, not to a depot collection.
TEST_F(DepotRoad, TheAttendantWindowsReadEnrolsTheTagAtItsPumpOutsideDepotMode)
{
    startTill(&serving, nullptr, true);
    EnrolmentWindow window;
    // The window is registered before the read, so that the tag has somewhere to go other than a
    // depot collection.
    enrolment().await(accounts::EnrolmentFor::Attendant, window);
    ASSERT_EQ(enrolment().TagReaderPump(), RoadPump);
    network.present(PumpHead, NewAttendantTag);

    // Calls the menu's hook directly; no nozzle is lifted, so the read does not depend on a call
    // from the pump.
    menus().services().hooks.ReadPumpTag(RoadPump);

    EXPECT_EQ(window.taken, std::vector<std::string>{NewAttendantTag});
    EXPECT_FALSE(forecourt().pumps()[RoadPump].depotTagsUnderWay()) << "no depot collection began";
    EXPECT_TRUE(screen().lblIndicator->text().isEmpty()) << "no depot prompt";

    // Awaits again for the second read, this time with a tag that attendant 2 already holds.
    enrolment().await(accounts::EnrolmentFor::Attendant, window);
    network.present(PumpHead, AttendantTag);
    menus().services().hooks.ReadPumpTag(RoadPump);
    EXPECT_EQ(window.usedBy, std::vector<std::string>{"2"}) << "another attendant's tag is named, not taken";
    // Still one entry, the tag of the first read: the refused one was not added.
    EXPECT_EQ(window.taken.size(), 1U);

    // Ending the enrolment is what gives depot mode back, so the setting is checked only after it.
    enrolment().end();
    EXPECT_TRUE(settings.DepoTagging) << "depot mode is back once the window is done";
}

}  // namespace
}  // namespace qem::till::app::fuelroad
