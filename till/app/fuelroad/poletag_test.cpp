// The Gilbarco tag pole on the Gilbarco loop's own line, through the till's host and readers: at a
// tag-enabled pump's call the loop lends the pole its port, the pole reads the tag at the pump's
// head, the loop gets its port back, and the pump is authorised only for a tag the identification
// accepts.

#include "platform/ini/inifile.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/simulators/common/sharedline.h"
#include "testing/simulators/gilbarco/loopsimulator.h"
#include "testing/simulators/gilbarcotag/tagpole.h"
#include "testing/station/tempstation.h"
#include "till/app/tests/tillstation.h"
#include "till/app/ui/tillforecourt.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"

#include "platform/db/table.h"

#include <gtest/gtest.h>

namespace qem::till::fuelroad {
namespace {

using qem::gilbarco::Status;

constexpr int PolePump = 1;
constexpr const char* PoleAttendantTag = "060504030201";
constexpr const char* PoleUnknownTag = "0F0E0D0C0B0A";
constexpr unsigned LoopRate = 5787;  // the demo loop's BRate
// Differs from the loop's rate, so the port must change speed for the pole and change back
// afterwards.
constexpr unsigned PoleRate = 4800;

// Puts the loop and the tag pole on one pseudo-terminal and runs the till's host against them,
// with the tag decision replaced by a lambda that accepts one tag.
class PoleOnTheRoad : public qem::testing::StationTest {
protected:
    PoleOnTheRoad()
    {
        testing::layOutDemoStation(station);
        // With AutoAuth off, a pump that reaches PPay owes it to its tag.
        tillSettingsFile().write(qempos::Protocol::AutoAuth, false);
        db::Table pumpConf("ConfigData", "PumpConf");
        pumpConf.open();
        EXPECT_TRUE(pumpConf.findKey({PolePump}));
        pumpConf.edit();
        pumpConf.fieldByName("TagEnable").setAsBoolean(true);
        pumpConf.fieldByName("TagType").setAsString("Gilbarco");
        pumpConf.fieldByName("TagInterface").setAsString("1");  // the loop's own interface
        // This 3 and the Head of 1 below are the numbers the tests pass to pole.present(1, 3,
        // ...); with others the pole would hold its tag at a place this pump does not use.
        pumpConf.fieldByName("Tag").setAsInteger(3);
        pumpConf.fieldByName("Head").setAsInteger(1);
        pumpConf.post();

        // Both simulators hang on the same line, each with its own rate, so the current port speed
        // tells whose traffic it is.
        line.add(loop, LoopRate);
        line.add(pole, PoleRate);
        parts.settings.PumpCount = 4;
        parts.links.AssignPumpTag = [this](int pump, const std::string& tag) {
            // Recorded before the decision, so refused tags are counted as well as accepted ones.
            identified.push_back(tag);
            return pump == PolePump && tag == PoleAttendantTag;
        };
        // As the till ties its drivers to its host's tag matching.
        parts.links.ReadPumpTag = [this](int pump) -> Task<bool> {
            // host is looked up when the coroutine runs, which lets this link be set before the
            // host exists.
            const bool authorise = co_await host->ReadPumpTag(pump);
            co_return authorise;
        };
        // The links are filled in before the host is built with them. Without a poll thread,
        // polling happens when a test calls poll(), so the number of polls is exact.
        host = std::make_unique<TfrmMainProt>(HostEnvironment{.settings = parts.settings,
                                                              .pumps = parts.pumps,
                                                              .sales = parts.sales,
                                                              .screen = parts.screen,
                                                              .prompter = prompter,
                                                              .clock = clock,
                                                              .pacer = pacer,
                                                              .links = parts.links,
                                                              .writeErrorLog =
                                                                  [this](const std::string& line) {
                                                                      parts.errorLog.push_back(line);
                                                                  },
                                                              .runPollThread = false},
                                              tillDriverRegistry(), tillTagReaderRegistry());
        EXPECT_TRUE(host->FormCreate());
    }

    void poll() { host->PollPump(PolePump); }

    qem::testing::PtyPort device{tPort::COM1};
    qem::testing::gilbarco::LoopSimulator loop;
    // Refers to a pump inside loop, so loop has to be declared first.
    qem::testing::gilbarco::SimulatedPump& pump = loop.addPump(PolePump, true);
    qem::testing::gilbarcotag::TagPole pole;
    // The lambda asks the device for its rate anew at each call, so a speed change made by the
    // till is noticed.
    qem::testing::SharedLine line{[this] { return qem::testing::ptyLineRate(device); }};
    qem::testing::ServingClock clock{device, line, qem::testing::gilbarco::ServeThreshold};
    ClockPacer pacer{clock};
    qem::testing::ScriptedPrompter prompter;
    qem::testing::DriverContextParts parts{clock, pacer};
    std::vector<std::string> identified;
    // Declared last and so destroyed first, while the port, the simulators, the clock and the
    // driver parts it works with still exist.
    std::unique_ptr<TfrmMainProt> host;
};

TEST_F(PoleOnTheRoad, AnAcceptedTagAuthorisesThePumpAndTheLoopGoesOnOnItsLine)
{
    // A first poll with the nozzle down lets the host see the pump idle before the call.
    poll();
    ASSERT_EQ(pump.status(), Status::Idle);
    pole.present(1, 3, PoleAttendantTag);
    pump.liftNozzle();

    // This one poll covers the whole exchange: the call is seen, the tag read and the pump
    // authorised.
    poll();

    EXPECT_EQ(identified, std::vector<std::string>{PoleAttendantTag});
    EXPECT_EQ(pump.status(), Status::PPay) << "the loop had its port back to authorise the pump";
    // The port must be back at 5787 and not left at the pole's 4800.
    EXPECT_EQ(qem::testing::ptyLineRate(device), LoopRate);
    EXPECT_TRUE(parts.errorLog.empty());
}

TEST_F(PoleOnTheRoad, AnUnknownTagIsRefusedAndThePumpWaits)
{
    poll();
    pole.present(1, 3, PoleUnknownTag);
    pump.liftNozzle();

    // Two polls give two readings of the same tag: a refusal is not remembered, and the pump stays
    // in Call.
    poll();
    poll();

    EXPECT_EQ(identified, (std::vector<std::string>{PoleUnknownTag, PoleUnknownTag})) << "read again at each call poll";
    EXPECT_EQ(pump.status(), Status::Call);
}

}  // namespace
}  // namespace qem::till::fuelroad
