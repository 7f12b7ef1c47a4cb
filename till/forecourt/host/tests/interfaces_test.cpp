/*
 * Checks what start-up makes of the interfaces listed in Proto.Ini. Each test writes its rows and
 * ini text, announces any error prompt it expects, runs FormCreate, and then reads the outcome
 * from the journal, the error log and the host's config. The cases separate three outcomes: an
 * interface problem that ends the opening but lets the till run on, a missing driver that is
 * logged and passed over, and a missing country code that ends start-up itself.
 */
#include "till/forecourt/host/tests/hostfixture.h"

#include <gtest/gtest.h>

namespace qem::till::forecourt::host::testing {
namespace {

using D = FakeDriverId;

class StartUp : public HostTest {
protected:
    StartUp()
    {
        settings.PumpCount = 2;
        // TokheimB is left out, which the test for a driver that is not built relies on. Gilbarco
        // and AgwSpd are both present so that the dual kind can open either.
        registerDrivers({D::TokheimA, D::Gilbarco, D::AgwSpd, D::PetroTec, D::QemTagging});
    }
};

TEST_F(StartUp, EnabledInterfacesAreOpenedInOrderByTheirKind)
{
    writeProtoIni("[Interface1]\nPumpType=Tokheim Direct A\nPort=COM 2\nEnabled=1\n"
                  "[Interface2]\nPumpType=Gilbarco\nPort=COM 3\nEnabled=1\nBRate=5487\n"
                  "[Interface3]\nPumpType=Tagging - Qem\nPort=COM 4\nEnabled=1\n"
                  "[Interface4]\nPumpType=AGW - SPD/MPD\nPort=COM 5\nEnabled=0\n");
    ASSERT_TRUE(host().FormCreate());

    // The port is the digit in the fifth place less one, so "COM 2" gives 1. The Gilbarco kind
    // shows a line rate and no Connect, yet its port is recorded below like that of Tokheim.
    EXPECT_EQ(journal, (Journal{"TFrmTokA.Connect(1)", "TfrmGilProt.setLineRate(5487)", "TFrmQemTagging.Connect(3)"}));
    const auto& config = host().config();
    EXPECT_EQ(config.InterfacePort[1], 1);
    EXPECT_EQ(config.InterfacePort[2], 2);
    EXPECT_EQ(config.InterfacePort[3], std::nullopt) << "a tag reader's interface records no port";
    EXPECT_EQ(config.InterfacePort[4], std::nullopt) << "a disabled interface is not opened";
    EXPECT_EQ(config.InterfaceBaud[2], 5487);
    EXPECT_EQ(config.InterfaceBaud[1], driverkit::DefaultInterfaceBaud);
    EXPECT_TRUE(errorLog.empty());
}

TEST_F(StartUp, AFailingInterfaceIsReportedAndThoseAfterItStayClosed)
{
    const std::vector<std::string> failures{
        "[Interface2]\nPumpType=Gilbarco-Single Loop\nPort=COM1\nEnabled=1\n",  // no digit in the fifth place
        "[Interface2]\nPumpType=Petro PGEN\nPort=COM 2\nEnabled=1\n",           // no driver of that kind exists
    };
    // Each case needs a new host, as host() keeps a single one per fixture. The journal and error
    // log are cleared so that the second case does not see lines from the first.
    for (const auto& failing : failures) {
        SCOPED_TRACE(failing);
        journal.clear();
        errorLog.clear();
        writeProtoIni("[Interface1]\nPumpType=Tokheim Direct A\nPort=COM 1\nEnabled=1\n" + failing +
                      "[Interface3]\nPumpType=PetroTec Multiplexer\nPort=COM 3\nEnabled=1\n");
        prompter.expectError("Problem with Comm Port");
        TfrmMainProt host(environment(clock, false), registry);
        EXPECT_TRUE(host.FormCreate()) << "the till runs on";
        // Interface 1 was opened before the failure and interface 3 is never tried, so one Connect
        // is the whole journal.
        EXPECT_EQ(journal, Journal{"TFrmTokA.Connect(0)"});
        EXPECT_EQ(errorLog, std::vector<std::string>{" Code (21) - FormCreate - Commport not OK"});
        prompter.verify();
    }
}

TEST_F(StartUp, APortThatWillNotOpenIsACommPortProblem)
{
    writeProtoIni("[Interface1]\nPumpType=PetroTec Multiplexer\nPort=COM 1\nEnabled=1\n"
                  "[Interface2]\nPumpType=Tokheim Direct A\nPort=COM 2\nEnabled=1\n");
    // The host has to exist before driver() can find the fake, and the failure has to be set
    // before FormCreate opens the ports.
    auto& tillHost = host();
    driver(D::PetroTec).failConnect = true;
    prompter.expectError("Problem with Comm Port");
    tillHost.FormCreate();
    // The fake journals the attempt before it throws, so the failed Connect appears, and nothing
    // follows for the second interface.
    EXPECT_EQ(journal, Journal{"TFrmPetroTecMuliplexer.Connect(0)"});
}

// An empty Port is passed over quietly, unlike "COM1", which counts as a port problem. The dual
// kind waits because start-up does not choose between its two loops.
TEST_F(StartUp, EmptyPortAndDualKindOpenNothingAndReportNothing)
{
    writeProtoIni("[Interface1]\nPumpType=Tokheim Direct A\nPort=\nEnabled=1\n"
                  "[Interface2]\nPumpType=Gilbarco/AGW - SPD/MPD\nPort=COM 2\nEnabled=1\n");
    ASSERT_TRUE(host().FormCreate());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(host().config().InterfacePort[1], std::nullopt);
    EXPECT_EQ(host().config().InterfacePort[2], std::nullopt);

    // The second argument arrives at the family as the selector: 1 opens Gilbarco and 2 opens
    // AgwSpd, both on port 1 taken from "COM 2".
    host().OpenInterface(2, 1);
    host().OpenInterface(2, 2);
    EXPECT_EQ(journal, (Journal{"TfrmGilProt.Connect(1)", "TfrmAgwSpd.Connect(1)"}));
}

TEST_F(StartUp, AKindWhoseDriverIsNotBuiltIsReportedOnceAndTheOthersStillOpen)
{
    writeProtoIni("[Interface1]\nPumpType=Tokheim Direct B\nPort=COM 1\nEnabled=1\n"
                  "[Interface2]\nPumpType=Tokheim Direct B\nPort=COM 2\nEnabled=1\n"
                  "[Interface3]\nPumpType=Tokheim Direct A\nPort=COM 3\nEnabled=1\n");
    ASSERT_TRUE(host().FormCreate());
    EXPECT_EQ(journal, Journal{"TFrmTokA.Connect(2)"});
    EXPECT_EQ(errorLog, std::vector<std::string>{"No driver for interface kind Tokheim Direct B in this till - its port is not opened"});
    // The port is recorded even though no driver opened it.
    EXPECT_EQ(host().config().InterfacePort[2], 1);
}

TEST_F(StartUp, WithoutPumpsNoThreadAndNoTablesButTheInterfacesOpen)
{
    settings.PumpCount = 0;
    // Row 1 names a real pump type, so NoProtocol below shows that the row was not loaded. In the
    // same way runPollThread is on, so only the pump count of 0 keeps the thread from running.
    setPump(1, {{field::PumpConf::PumpType, "Gilbarco"}});
    writeProtoIni("[Interface1]\nPumpType=Tokheim Direct A\nPort=COM 1\nEnabled=1\n");
    runPollThread = true;
    ASSERT_TRUE(host().FormCreate());
    EXPECT_FALSE(host().pollThreadRunning());
    EXPECT_EQ(pumps[1].PumpProtocol, NoProtocol);
    EXPECT_EQ(journal, Journal{"TFrmTokA.Connect(0)"});
}

TEST_F(StartUp, MissingCountryCodeEndsTheTillBeforeAnyPortOpens)
{
    // Only row 2 is blanked, while row 1 keeps the fixture's "1": a single blank among the two
    // pumps is enough to end start-up.
    setPump(2, {{field::PumpConf::Region, ""}});
    writeProtoIni("[Interface1]\nPumpType=Tokheim Direct A\nPort=COM 1\nEnabled=1\n");
    runPollThread = true;
    prompter.expectError("Country Code Not Setup");
    EXPECT_FALSE(host().FormCreate());
    EXPECT_FALSE(host().pollThreadRunning());
    EXPECT_TRUE(journal.empty());
}

TEST_F(StartUp, HostSettingsComeFromTheTillsSettingsFile)
{
    writeTillSettings("[Debug]\nSaleInfo=1\n[Thread]\nSleep=20\n[Main]\nErrorPump=1\n");
    ASSERT_TRUE(host().FormCreate());
    EXPECT_TRUE(host().config().DebugSaleInfo);
    EXPECT_EQ(host().config().ThreadSleep, std::chrono::milliseconds(20));
    EXPECT_TRUE(host().config().ErrorPumpEnabled);
    EXPECT_TRUE(host().FirstPollCycle());
}

}  // namespace
}  // namespace qem::till::forecourt::host::testing
