/*
 * Polls pumps one call at a time through the protocol host and compares the resulting driver
 * calls, error log, screen statuses and pump flags with exact expectations. Fake drivers write
 * their calls into one shared journal, so an extra, missing or misplaced port call fails a test
 * just as a wrong driver does. Most tests register drivers, give the pumps protocol codes, poll,
 * and then compare the whole journal. The journal and the log keep growing through a test unless
 * it clears them.
 */
#include "till/forecourt/host/tests/hostfixture.h"

#include <gtest/gtest.h>

namespace qem::till::forecourt::host::testing {
namespace {

using D = FakeDriverId;
using namespace std::chrono_literals;

class Dispatch : public HostTest {
protected:
    Dispatch()
    {
        // Interface 1 sits on "COM 3", whose port index is 3 - 1 = 2; that is the number in each
        // expected Connect(2).
        settings.PumpCount = 4;
        writeProtoIni("[Interface1]\nPumpType=AGW - SPD/MPD\nPort=COM 3\nEnabled=1\n");
    }

    void registerAll()
    {
        registerDrivers({D::TokheimA, D::TokheimB, D::Gilbarco, D::GilbarcoB, D::AgwSpd, D::AgwSpd17, D::WayneDirect,
                         D::WayneDirectB, D::WayneM70, D::PetroTec});
    }

    // Pumps with the given codes, all on interface 1 (port index 2).
    void setProtocols(std::initializer_list<int> codes)
    {
        // Codes go to pumps from 1 upward, so {5, 6, 7, 9} gives pump 4 code 9. Pumps beyond the
        // list keep the code they had.
        int pump = 1;
        for (const int code : codes) {
            pumps[pump].PumpProtocol = code;
            pumps[pump].PumpInterface = 1;
            ++pump;
        }
        host().OpenInterface(1, 0);
    }
};

TEST_F(Dispatch, EachCodeReachesItsDriverOpeningThePortWhereItShould)
{
    // Codes 1, 2 and 8 expect a poll with no Connect before it; the other driver codes expect the
    // port to be opened first. Codes 5 and 9, 6 and 7, and 11 and 12 share a driver in pairs.
    const std::vector<std::pair<int, Journal>> cases{
        {1, {"TFrmTokA.Poll(1)"}},
        {2, {"TfrmTokB.Poll(1)"}},
        {3, {"TfrmGilProt.Connect(2)", "TfrmGilProt.Poll(1)"}},
        {4, {"TfrmAgwSpd.Connect(2)", "TfrmAgwSpd.Poll(1)"}},
        {5, {"TfrmWayneDirect.Connect(2)", "TfrmWayneDirect.Poll(1)"}},
        {6, {"TfrmWayneM70.Connect(2)", "TfrmWayneM70.Poll(1)"}},
        {7, {"TfrmWayneM70.Connect(2)", "TfrmWayneM70.Poll(1)"}},
        {8, {"TFrmPetroTecMuliplexer.Poll(1)"}},
        {9, {"TfrmWayneDirect.Connect(2)", "TfrmWayneDirect.Poll(1)"}},
        {10, {"TfrmAgwSpd17.Connect(2)", "TfrmAgwSpd17.Poll(1)"}},
        {11, {"TfrmWayneDirectB.Connect(2)", "TfrmWayneDirectB.Poll(1)"}},
        {12, {"TfrmWayneDirectB.Connect(2)", "TfrmWayneDirectB.Poll(1)"}},
        {13, {"TfrmGilProtB.Connect(2)", "TfrmGilProtB.Poll(1)"}},
        {NoProtocol, {}},
    };
    registerAll();
    for (const auto& [code, expected] : cases) {
        SCOPED_TRACE(code);
        journal.clear();
        // A fresh host for each code means that no port opened for the previous code can hide a
        // Connect that should have happened.
        TfrmMainProt host(environment(clock, false), registry);
        pumps[1].PumpProtocol = code;
        pumps[1].PumpInterface = 1;
        host.OpenInterface(1, 0);
        host.PollPump(1);
        EXPECT_EQ(journal, expected);
    }
    // The clock is shared by all the hosts of the loop, so its sleeps add up over the whole table:
    // code 8 alone accounts for the single 80 ms.
    EXPECT_EQ(clock.sleeps(), std::vector<std::chrono::milliseconds>{80ms}) << "only after a PetroTec poll";
}

TEST_F(Dispatch, WayneDirectAndM70TakeTheSharedPortInTurn)
{
    registerAll();
    // Pumps 1 and 4 belong to WayneDirect, 2 and 3 to WayneM70, all on port index 2. The port
    // changes hands before pumps 2 and 4; pumps 3 and the repeated 1 find their own driver already
    // holding it, so they are polled without a Connect.
    setProtocols({5, 6, 7, 9});
    for (int pump = 1; pump <= 4; ++pump)
        host().PollPump(pump);
    host().PollPump(1);

    EXPECT_EQ(journal, (Journal{
                           "TfrmWayneDirect.Connect(2)", "TfrmWayneDirect.Poll(1)",
                           "TfrmWayneDirect.ClosePort", "TfrmWayneM70.Connect(2)", "TfrmWayneM70.Poll(2)",
                           "TfrmWayneM70.Poll(3)",  // "WayneM70D" leaves the other port alone
                           "TfrmWayneM70.ClosePort", "TfrmWayneDirect.Connect(2)", "TfrmWayneDirect.Poll(4)",
                           "TfrmWayneDirect.Poll(1)",
                       }));
}

TEST_F(Dispatch, TokheimAPumpsFiveAndElevenAskLoopBForStatusWhenLoopBServesPump17)
{
    registerAll();
    // The fixture's count of 4 would leave pump 17 out, and its code 2 is what brings loop B into
    // play. Pump 4 is the counter-example: same code as 5 and 11, but no status request before its
    // poll.
    settings.PumpCount = 17;
    for (int pump = 1; pump <= 16; ++pump)
        pumps[pump].PumpProtocol = 1;
    pumps[17].PumpProtocol = 2;
    for (const int pump : {4, 5, 11})
        host().PollPump(pump);
    EXPECT_EQ(journal, (Journal{"TFrmTokA.Poll(4)", "TfrmTokB.SendStatusRequest(F0)", "TFrmTokA.Poll(5)",
                                "TfrmTokB.SendStatusRequest(F0)", "TFrmTokA.Poll(11)"}));

    journal.clear();
    // Pump 17 still carries code 2 here, but a count of 16 excludes it, so pump 5 is polled
    // without asking loop B.
    settings.PumpCount = 16;
    host().PollPump(5);
    EXPECT_EQ(journal, Journal{"TFrmTokA.Poll(5)"});
}

TEST_F(Dispatch, ACodeWithoutADriverIsReportedOnceAndItsPumpsShowAnError)
{
    registerDrivers({D::Gilbarco});
    setProtocols({1, 1, 3});
    // Pumps 1 and 2 are each tried twice, yet one log line is expected for the four attempts: the
    // report is kept per protocol code, not per pump or per poll. Pump 3 must still be served
    // after the failures.
    for (const int pump : {1, 2, 3, 1, 2})
        host().PollPump(pump);

    EXPECT_EQ(errorLog, std::vector<std::string>{
                            "No driver for protocol code 1 (Tokheim A) in this till - its pumps are not polled"});
    EXPECT_EQ(screen.statuses[1], "Error/No Driver");
    EXPECT_EQ(screen.statuses[2], "Error/No Driver");
    EXPECT_EQ(pumps[2].PumpStatus, DispenserState::Error);
    EXPECT_EQ(journal, (Journal{"TfrmGilProt.Connect(2)", "TfrmGilProt.Poll(3)"}));
}

TEST_F(Dispatch, APumpWhoseInterfaceHasNoPortIsNotPolledOnSomeOtherPort)
{
    registerAll();
    setProtocols({3, 4});
    // Moving pump 1 after interface 1 was opened leaves it without a port while pump 2 still has
    // one. The log names the pump this time, once for two attempts.
    pumps[1].PumpInterface = 2;  // enabled nowhere
    host().PollPump(1);
    host().PollPump(1);
    host().PollPump(2);

    EXPECT_EQ(errorLog, std::vector<std::string>{"Pump 1 - interface 2 has no port - pump not polled"});
    EXPECT_EQ(screen.statuses[1], "Error/No Port");
    EXPECT_EQ(journal, (Journal{"TfrmAgwSpd.Connect(2)", "TfrmAgwSpd.Poll(2)"}));
}

TEST_F(Dispatch, TheFirstPollResetsEveryPumpBeforeItsDriverRuns)
{
    registerAll();
    setProtocols({3});
    ASSERT_TRUE(host().FormCreate());
    // Pump 32 lies far beyond the fixture's count of 4, so clearing its variance shows that the
    // reset covers the whole array and not just the pumps in use.
    pumps[32].PumpVariance = true;
    ASSERT_TRUE(host().FirstPollCycle());

    host().PollPump(1);
    EXPECT_FALSE(host().FirstPollCycle());
    for (const auto& pump : pumps) {
        EXPECT_TRUE(pump.PumpPriceChange);
        EXPECT_TRUE(pump.PumpResetFlag);
        EXPECT_FALSE(pump.PumpVariance);
    }
    EXPECT_EQ(screen.captions, 1);

    // The first poll left this flag set, so it has to be cleared by hand before a second poll can
    // show that it no longer sets it.
    pumps[1].PumpPriceChange = false;
    host().PollPump(1);
    EXPECT_FALSE(pumps[1].PumpPriceChange) << "only the first poll resets";
}

TEST_F(Dispatch, NothingIsPolledWhileStopped)
{
    registerAll();
    setProtocols({3});
    // Driver and port are ready before the stop, so the stop alone explains the missing poll. The
    // empty journal also shows that opening the interface does not connect the driver; that waits
    // for a poll.
    host().polling().setStopPolling(true);
    host().PollPump(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Dispatch, AFailingDriverPollIsSwallowed)
{
    registerAll();
    setProtocols({1});
    // Both attempts appear in the journal, so one failure does not take the pump out of later
    // cycles. Unlike a missing driver, the failure is shown every time.
    driver(D::TokheimA).failPoll = true;
    host().PollPump(1);
    host().PollPump(1);
    EXPECT_EQ(journal, (Journal{"TFrmTokA.Poll(1)", "TFrmTokA.Poll(1)"}));
    EXPECT_EQ(screen.messages, (std::vector<std::string>{"1: Poll failed - no answer", "1: Poll failed - no answer"}));
}

TEST_F(Dispatch, RaiseSoundSignalsOnlyTheFourHostEvents)
{
    // Events 0 and 5 are the neighbours just outside the accepted range 1 to 4 and must leave no
    // sound.
    for (const int event : {0, 1, 2, 3, 4, 5})
        host().RaiseSound(event);
    EXPECT_EQ(screen.sounds, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace qem::till::forecourt::host::testing
