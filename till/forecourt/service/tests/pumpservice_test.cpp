/*
 * Checks the pump slip, the totaliser fixes and the variance check against real pump files in a
 * temporary station. Each test writes a file as raw text, runs the code and then compares either
 * the lines it returns or the readings it left in the file. The fixture stands in for the main
 * screen: it supplies the supervisor's answer, counts the warnings and collects the error log.
 */
#include "domain/pumpfile/pumpfile.h"
#include "platform/clock/manualclock.h"
#include "platform/text/convert.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"
#include "till/forecourt/service/pumpslip.h"
#include "till/forecourt/service/totefix.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace qem::till::forecourt::service {
namespace {

using qem::testing::prompts::ScriptedPrompter;

// Writes the whole file as given, so a test decides exactly which keys exist and how their values
// are spelled.
void writePumpFile(int pump, const std::string& text)
{
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the code under test reads it. Binary mode keeps the \r\n as written.
    std::ofstream(domain::pumpfile::PumpFile(pump).path(), std::ios::binary) << text;
}

TEST(PumpSlip, PrintsTheStoredTextsTheFlagAsMinusOneAndMissingKeysEmpty)
{
    qem::testing::station::TempStation station;
    // The call and sale readings of hose 1 are equal as numbers but spelled differently, which
    // shows that the slip does not reformat them. PPL, Force and steps Two to Six are left out to
    // give empty values.
    writePumpFile(3, "[Main]\r\nStatus=Disp\r\nHose=2\r\nIdleToDisp=1\r\n"
                     "[Sale]\r\nAttendant=JOHN\r\nMoney=221.3\r\nLiter=10.00\r\nOne=1\r\nSeven=0\r\n"
                     "[Totes]\r\nHose1Call=1234.5\r\nHose1Sale=1234.50\r\nHose4Sale=9\r\n");
    PumpState state;
    state.PumpCallTotesRead = true;
    const std::vector<std::string> expected{
        "Status : Disp", "Att    : JOHN", "Money  : 221.3", "Liters : 10.00", "PPL    : ", "Hose   : 2",
        "IToD   : 1", "Force  : ", "One    : 1", "Two    : ", "Three  : ", "Four   : ", "Five   : ",
        "Six    : ", "Seven  : 0", "", "", "Display : -1", "Totes   : -1", "", "",
        "Call 1 : 1234.5", "Sale 1 : 1234.50", "Call 2 : ", "Sale 2 : ", "Call 3 : ", "Sale 3 : ",
        "Call 4 : ", "Sale 4 : 9", "", "", "", "", "", ""};
    EXPECT_EQ(pumpSlipLines(3, state), expected);
    state.PumpCallTotesRead = false;
    // Index 17 is the Display line: 8 values, 7 steps and 2 blank lines come before it.
    EXPECT_EQ(pumpSlipLines(3, state)[17], "Display : 0");
    EXPECT_EQ(pumpSlipLines(4, state).size(), 35u) << "a pump without a file prints its empty slip";
}

class ToteFixTest : public ::testing::Test {
protected:
    // Every pump starts with a variance, so a test can see both that the fixed pump loses it and
    // that the others keep it.
    ToteFixTest()
    {
        for (auto& pump : pumps)
            pump.PumpVariance = true;
    }

    // Makes a new object for each call, but one that refers to the fixture's own pumps, prompter
    // and logs, so the effects of a fix can be checked afterwards. The forecourt has four pumps,
    // and allowed is looked up when the fix asks, not when the object is made.
    TotaliserFixes fixes()
    {
        return TotaliserFixes({.pumps = pumps,
                               .PumpCount = [] { return 4; },
                               .prompter = prompter,
                               .writeErrorLog = [this](const std::string& line) { errorLog.push_back(line); },
                               .saleLog = saleLog,
                               .supervisorAllows = [this] { return allowed; },
                               .ShowNoRightsWarning = [this] { ++noRights; }});
    }

    // [Totes] as the Tokheim driver leaves it: Init, Call and Sale of hoses 1 and 2.
    static void storeReadings(int pump, bool delivering)
    {
        // For hose 1 the three readings all differ, so each result shows which one it was copied
        // from; for hose 2 only the sale reading is out of line.
        writePumpFile(pump, std::string("[Main]\r\nIdleToDisp=") + (delivering ? "1" : "0") +
                                "\r\n[Sale]\r\nLiter=12.5\r\n[Totes]\r\nHose1Init=100.25\r\nHose1Call=90\r\n"
                                "Hose1Sale=80\r\nHose2Init=200\r\nHose2Call=200\r\nHose2Sale=150.5\r\n");
    }
    struct Readings {
        text::Currency call1, sale1, call2, sale2;
        bool operator==(const Readings&) const = default;
    };
    // Reads the file again on each call, so the comparison is with what was stored and not with
    // anything held in memory.
    static Readings readings(int pump)
    {
        const auto stored = domain::pumpfile::PumpFile(pump).contents();
        const auto money = [&stored](const char* name) {
            return stored.read(domain::pumpfile::PumpKey<text::Currency>{"Totes", name});
        };
        return {money("Hose1Call"), money("Hose1Sale"), money("Hose2Call"), money("Hose2Sale")};
    }
    // The text must be a valid amount, as the result is dereferenced unchecked.
    static text::Currency amount(const char* text) { return *text::tryStrToCurr(text); }

    qem::testing::station::TempStation station;
    PumpStates pumps{};
    ScriptedPrompter prompter;
    std::vector<std::string> errorLog;
    clock::ManualClock clock;
    // Must stay below clock: members are initialised in the order of declaration, and this one is
    // built from it.
    log::SaleLog saleLog{clock};
    bool allowed = true;
    int noRights = 0;
};

TEST_F(ToteFixTest, RealignsTheReadingsAndClearsThePumpsVariance)
{
    struct Case {
        const char* name;
        driverkit::ToteFix kind;
        bool delivering;
        Readings after;
        const char* logLine;
    } const cases[] = {
        {"on init at rest", driverkit::ToteFix::OnInit, false,
         {amount("100.25"), amount("100.25"), amount("200"), amount("200")}, "Fix Totalisers On Init  Pump Nu : 2"},
        {"on init while delivering", driverkit::ToteFix::OnInit, true,
         {amount("90"), amount("100.25"), amount("200"), amount("200")}, "Fix Totalisers On Init  Pump Nu : 2"},
        {"on call", driverkit::ToteFix::OnCall, false, {amount("90"), amount("90"), amount("200"), amount("200")},
         "Fix Totalisers On Call  Pump Nu : 2"},
    };
    // Hose 1 starts with init 100.25, call 90 and sale 80. At rest the init fix sets both call and
    // sale to 100.25; during a delivery call stays 90; the call fix only lifts sale to 90.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeReadings(2, c.delivering);
        // The case before cleared this flag and added a log line, so both are put back before the
        // next fix.
        pumps[2].PumpVariance = true;
        errorLog.clear();
        EXPECT_TRUE(fixes().fix(c.kind, "2"));
        EXPECT_EQ(readings(2), c.after);
        EXPECT_FALSE(pumps[2].PumpVariance);
        EXPECT_TRUE(pumps[1].PumpVariance) << "other pumps keep theirs";
        EXPECT_EQ(errorLog, std::vector<std::string>{c.logLine});
    }
}

TEST_F(ToteFixTest, ChangesNothingWithoutTheRightWithoutAPumpOrForAPumpOutsideTheForecourt)
{
    storeReadings(2, false);
    const Readings before = readings(2);
    allowed = false;
    EXPECT_FALSE(fixes().fix(driverkit::ToteFix::OnInit, "2"));
    // The refusal shows its warning once, and no prompter error is expected for it.
    EXPECT_EQ(noRights, 1);
    allowed = true;
    // An empty number is turned down silently, which is why no error is announced to the prompter
    // here.
    EXPECT_FALSE(fixes().fix(driverkit::ToteFix::OnInit, ""));
    // One number below the range, one above the four pumps and one text that is no number all meet
    // the same error.
    for (const char* pump : {"0", "5", "x"}) {
        prompter.expectError("Pump number not Enabled");
        EXPECT_FALSE(fixes().fix(driverkit::ToteFix::OnCall, pump)) << pump;
    }
    EXPECT_EQ(readings(2), before);
    EXPECT_TRUE(pumps[2].PumpVariance);
    EXPECT_TRUE(errorLog.empty());
}

TEST(VarianceTimer, LooksAtPumpsOneToPumpCountAndAtPumpOneAlways)
{
    PumpStates pumps{};
    // A new PumpState has no variance.
    EXPECT_FALSE(anyPumpVariance(pumps, 4));
    pumps[5].PumpVariance = true;
    EXPECT_FALSE(anyPumpVariance(pumps, 4)) << "beyond the pump count";
    EXPECT_TRUE(anyPumpVariance(pumps, 5));
    pumps[1].PumpVariance = true;
    // A count of 0 is raised to 1, so pump 1 is still looked at.
    EXPECT_TRUE(anyPumpVariance(pumps, 0));
}

}  // namespace
}  // namespace qem::till::forecourt::service
