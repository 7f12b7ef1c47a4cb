// The totaliser passes through fake drivers: what the close asks of each protocol's driver, how
// often, with which pauses, and which hoses count as read.

#include "tables/files.h"
#include "till/forecourt/host/tests/hostfixture.h"
#include "till/shift/close/tests/recordingclosescreen.h"
#include "till/shift/close/totaliserpasses.h"

#include <gtest/gtest.h>

#include <set>

namespace qem::till::shift::close {
namespace {

using namespace std::chrono_literals;
using D = qem::till::forecourt::host::testing::FakeDriverId;
using qem::till::forecourt::host::testing::Journal;
using Sleeps = std::vector<std::chrono::milliseconds>;
using Hoses = std::set<int>;

// Runs the passes against fake drivers that write each call into a journal, so a test can compare
// exactly who was asked, in which order and how often.
class Passes : public qem::till::forecourt::host::testing::HostTest {
protected:
    Passes()
    {
        tables::CreateTempData();
        writeProtoIni("[Interface1]\nPumpType=AGW - SPD/MPD\nPort=COM 3\nEnabled=1\n");
    }

    // The protocol code selects the driver, and the interface number must be the one the passes'
    // host opens, which is 1 throughout these tests.
    void setPump(int pump, int code, int hoses)
    {
        pumps[pump].PumpProtocol = code;
        pumps[pump].PumpHoseCount = hoses;
        pumps[pump].PumpInterface = 1;
    }

    // Runs the passes over the pumps set so far; returns the hoses of `pump` read.
    Hoses runPasses(int pumpCount, int pump = 1)
    {
        // The pump count and the pumps must be set before this call, as the passes go by them. The
        // result covers hoses 1 to 4 of one pump; a test that needs others asks the run's readings
        // itself.
        settings.PumpCount = pumpCount;
        host().OpenInterface(1, 0);
        runToEnd(RunTotaliserPasses(host(), run, saleLog));
        Hoses read;
        for (int hose = 1; hose <= 4; ++hose)
            if (run.readings.read(pump, hose))
                read.insert(hose);
        return read;
    }

    // The fixture's pacers wait at once: the passes have ended when they return.
    static void runToEnd(forecourt::pacing::Task<> passes)
    {
        // A pass still waiting would have no result to take. The assertion leaves only this helper
        // when it fails, and the test itself goes on.
        ASSERT_TRUE(passes.done());
        passes.result();
    }

    static Journal times(int count, const std::string& entry) { return Journal(static_cast<std::size_t>(count), entry); }

    testing::RecordingCloseScreen closeScreen;
    log::SaleLog saleLog{clock};
    // The run refers to the fixture's screen and settings, and its error lines go into errorLog,
    // where a test can count them.
    ShiftCloseRun run{41, {}, settings, closeScreen, [this](const std::string& line) { errorLog.push_back(line); }};
};

// Answers every read after `failures` failed ones.
std::function<bool(int, int)> succeedsAfter(int failures)
{
    // The count is kept inside the returned function and falls with each call, whatever pump or
    // hose is asked. With 2 failures the calls see 2, 1 and 0, so the third is the first to
    // succeed, and all later ones do too.
    return [left = failures](int, int) mutable { return left-- <= 0; };
}

// One protocol's behaviour: the code and hose count that go in, and the driver calls, pauses and
// read hoses that must come out.
struct PassCase {
    const char* name;
    int code;
    int hoses;
    int failuresBeforeSuccess;  // -1: never answers
    Journal journal;
    Sleeps sleeps;
    Hoses read;
};

TEST_F(Passes, EachProtocolIsReadAsItsRowSaysUntilItsReadSucceeds)
{
    const std::string tokA = "TFrmTokA.ReadShiftTotalisers(1)";
    const std::string gil = "TfrmGilProt.ReadShiftTotalisers(1)";
    const std::string agw = "TfrmAgwSpd.ReadShiftTotalisers(1)";
    // A multi-hose AGW pump is asked for each hose by itself, unlike one with a single hose, which
    // gets one call for the whole pump.
    const auto agwHose = [](int hose) { return "TfrmAgwSpd.ReadHoseShiftTotalisers(1," + std::to_string(hose) + ")"; };
    const std::string wayne = "TfrmWayneDirect.ReadShiftTotalisers(1)";
    const std::string m70 = "TfrmWayneM70.ReadShiftTotalisers(1)";
    // A silent pump is asked four times, once a pass, but Tokheim A 20 times. AGW code 4 pauses 78
    // ms for each single-hose read and 100 ms for each hose otherwise. In its three-hose case only
    // hose 1 fails, so the next pass asks for that one alone: four calls, four pauses. Gilbarco
    // marks only hose 1 even with four hoses, and PetroTec's hoses count as read without a call.
    const std::vector<PassCase> cases{
        {"Tokheim A never answering", 1, 1, -1, times(20, tokA), {}, {}},
        {"Tokheim A answering at its third try", 1, 3, 2, times(3, tokA), {}, {1, 2, 3}},
        {"Tokheim B answering at once", 2, 2, 0, {"TfrmTokB.ReadShiftTotalisers(1)"}, {}, {1, 2}},
        {"Gilbarco answering in pass 1", 3, 4, 0, {gil}, {}, {1}},
        {"Gilbarco never answering", 3, 1, -1, times(4, gil), {}, {}},
        {"AGW one hose", 4, 1, 0, {agw}, {78ms}, {1}},
        {"AGW one hose never answering", 4, 1, -1, times(4, agw), {78ms, 78ms, 78ms, 78ms}, {}},
        {"AGW second loop, one hose", 10, 1, 0, {"TfrmAgwSpd17.ReadShiftTotalisers(1)"}, {}, {1}},
        {"AGW three hoses, the first failing once",
         4,
         3,
         1,
         {agwHose(1), agwHose(2), agwHose(3), agwHose(1)},
         {100ms, 100ms, 100ms, 100ms},
         {1, 2, 3}},
        // The Wayne drivers open their port, read hose by hose and pause within their own read.
        {"Wayne two hoses", 5, 2, 0, {wayne}, {}, {1, 2}},
        {"Wayne four hoses, of which the line has three", 9, 4, 0, {wayne}, {}, {1, 2, 3}},
        {"Wayne never answering", 5, 1, -1, times(4, wayne), {}, {}},
        {"Wayne M70", 6, 1, 0, {m70}, {}, {1}},
        {"Wayne M70 with the Wayne Direct port kept", 7, 1, 0, {m70}, {}, {1}},
        {"PetroTec, which files its readings itself", 8, 2, 0, {}, {}, {1, 2}},
    };
    registerDrivers({D::TokheimA, D::TokheimB, D::Gilbarco, D::AgwSpd, D::AgwSpd17, D::WayneDirect, D::WayneM70,
                     D::PetroTec});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal and the readings are cleared for each case, but the read flags on the pumps
        // are not: the passes clear those themselves before they begin.
        journal.clear();
        run.readings = {};
        // A new clock for each case, because its list of sleeps grows and would otherwise include
        // those of earlier cases.
        clock::ManualClock passClock;
        forecourt::pacing::ClockPacer passPacer{passClock};
        forecourt::host::TfrmMainProt passHost(
            {settings, pumps, sales, screen, prompter, passClock, passPacer, links, {}, false}, registry);
        // The answers are set after the new host is made, since that is when the drivers come into
        // being. Each driver gets a function of its own and so its own count of failures.
        for (auto& [id, fake] : fakes)
            fake->shiftReadAnswer = c.failuresBeforeSuccess < 0 ? [](int, int) { return false; }
                                                                : succeedsAfter(c.failuresBeforeSuccess);
        setPump(1, c.code, c.hoses);
        settings.PumpCount = 1;
        passHost.OpenInterface(1, 0);
        runToEnd(RunTotaliserPasses(passHost, run, saleLog));
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(passClock.sleeps(), c.sleeps);
        Hoses read;
        for (int hose = 1; hose <= 4; ++hose)
            if (run.readings.read(1, hose))
                read.insert(hose);
        EXPECT_EQ(read, c.read);
    }
}

TEST_F(Passes, AWayneReadThatGotSomeHosesMarksThemAndIsAskedAgainForTheRest)
{
    registerDrivers({D::WayneDirect});
    setPump(1, 5, 3);
    host();  // the drivers exist once the host does
    // The driver reports failure for the pump as a whole but has flagged hose 1. That hose must
    // count as read, while the pump is asked again in each of the four passes for hoses 2 and 3.
    driver(D::WayneDirect).shiftReadAnswer = [this](int, int) {
        pumps[1].HoseTotesRead[1] = true;  // as the driver sets it for a hose it read
        return false;
    };
    runPasses(1);
    EXPECT_EQ(journal, times(4, "TfrmWayneDirect.ReadShiftTotalisers(1)"));
    EXPECT_TRUE(run.readings.read(1, 1));
    EXPECT_FALSE(run.readings.read(1, 2));
}

TEST_F(Passes, FourPassesRunWhenEveryPumpIsReadInTheFirst)
{
    registerDrivers({D::Gilbarco});
    setPump(1, 3, 1);
    setPump(2, 3, 1);
    runPasses(2);
    EXPECT_EQ(journal, (Journal{"TfrmGilProt.ReadShiftTotalisers(1)", "TfrmGilProt.ReadShiftTotalisers(2)"}));
    // Four passes over two pumps make eight status lines, although the drivers were called only
    // twice: a pump already read is still shown on the screen but not asked again.
    ASSERT_EQ(closeScreen.statuses.size(), 8U);
    EXPECT_EQ(closeScreen.statuses.back(), "Reading Totaliser Pump 2    -> Loop 4 Of 5 Loops");
    // The progress runs over the pumps, not over passes times pumps, so it ends at 2 of 2.
    EXPECT_EQ(closeScreen.stepMaximum, 2);
    EXPECT_EQ(closeScreen.stepPosition, 2);
}

TEST_F(Passes, ReadFlagsOfAnEarlierCloseAreClearedFirst)
{
    registerDrivers({D::Gilbarco, D::WayneDirect});
    setPump(1, 3, 1);
    setPump(2, 5, 1);
    // The two protocols keep their flags in different places, one for the whole pump and one for
    // each hose. Were either left standing, its pump would be taken as read and be missing from
    // the journal.
    pumps[1].PumpTotesRead = true;
    pumps[2].HoseTotesRead[1] = true;
    runPasses(2);
    EXPECT_EQ(journal, (Journal{"TfrmGilProt.ReadShiftTotalisers(1)", "TfrmWayneDirect.ReadShiftTotalisers(2)"}));
}

TEST_F(Passes, AFailingPumpIsTracedUnderItsNumberAndThePassGoesOn)
{
    registerDrivers({D::WayneDirectB});
    // The pumps stand in the middle of the failing one's neighbours, 19 and 21, and pumps 1 to 18
    // have no protocol set; none of those may appear in the journal.
    for (int pump = 19; pump <= 21; ++pump)
        setPump(pump, 11, 1);
    host();  // the drivers exist once the host does
    // Only pump 20 throws. The exception must end that pump's read alone and be written to the
    // sale log under its number.
    driver(D::WayneDirectB).shiftReadAnswer = [](int pump, int) -> bool {
        if (pump == 20)
            throw std::runtime_error("no answer on the line");
        return true;
    };
    runPasses(21);
    const std::string trace = station.readFile("C:\\QemPos\\TempData\\Sale.Log");
    EXPECT_NE(trace.find("PUMP NU : 20 AMOUNT"), std::string::npos) << trace;
    EXPECT_NE(trace.find("COMMENT : Unable to  colect totolisers from pumps"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("PUMP NU : 21"), std::string::npos) << "pump 21 is read";
    EXPECT_TRUE(run.readings.read(21, 1));
    EXPECT_FALSE(run.readings.read(20, 1));
    // Only the first three calls are compared: they show that 21 was asked straight after 20
    // failed. What the later passes ask is left open.
    const Journal firstPass(journal.begin(), journal.begin() + 3);
    EXPECT_EQ(firstPass, (Journal{"TfrmWayneDirectB.ReadShiftTotalisers(19)", "TfrmWayneDirectB.ReadShiftTotalisers(20)",
                                  "TfrmWayneDirectB.ReadShiftTotalisers(21)"}));
}

TEST_F(Passes, ACodeWithoutItsDriverIsNotedOnceAndItsPumpsAreNotRead)
{
    registerDrivers({D::Gilbarco});
    // Two pumps share the code without a driver, so the single error line shows that the note is
    // made for the code and not for each pump, nor again in each pass. Pump 3 has its driver and
    // is still read.
    setPump(1, 5, 2);
    setPump(2, 5, 2);
    setPump(3, 3, 1);
    runPasses(3);
    EXPECT_EQ(errorLog, (std::vector<std::string>{"No driver for protocol code 5 (Wayne Dir) in this till - its "
                                                  "totalisers are not read at the shift close"}));
    EXPECT_FALSE(run.readings.read(1, 1));
    EXPECT_TRUE(run.readings.read(3, 1));
}

}  // namespace
}  // namespace qem::till::shift::close
