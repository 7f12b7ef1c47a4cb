// The totaliser handshake: readings compared exactly as money, the variance raised on the call
// test at once and on the initial test at the third failure in a row, the sale test's verdicts,
// and the station's switch that turns the call and initial tests off.

#include "till/forecourt/driverkit/totalisertests.h"

#include "domain/pumpfile/pumpfile.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"

#include <gtest/gtest.h>

namespace qem::till::forecourt::driverkit::testing {
namespace {

using namespace std::chrono_literals;

// Runs the handshake on totals written straight into the pump file. The link appends to panels, so
// a test sees how often a panel was called up and for which kind of test.
class TotaliserTestsTest : public DriverKitTest {
protected:
    TotaliserTestsTest() { links.ShowToteFixPanel = [this](ToteFix kind) { panels.push_back(kind); }; }

    void totes(int pump, int hose, double call, double sale, double init = 0)
    {
        domain::pumpfile::PumpFile(pump).apply(domain::pumpfile::PumpFileChanges()
                                 .set(callTotal(hose), text::Currency::fromDouble(call))
                                 .set(saleTotal(hose), text::Currency::fromDouble(sale))
                                 .set(initTotal(hose), text::Currency::fromDouble(init)));
    }

    DriverVoice voice{context};
    TotaliserTests tests{context, voice};
    std::vector<ToteFix> panels;
};

TEST_F(TotaliserTestsTest, TheCallTestRaisesTheVarianceAtOnceAndAnEqualReadingSetsTheCountBack)
{
    totes(1, 1, 1000.50, 1000.50);
    EXPECT_EQ(tests.TestCallTotes(1, 1).result(), ToteMatch::Equal);
    // The call test pauses for 13 ms even when the readings agree; the manual clock has noted that
    // one sleep.
    EXPECT_EQ(clock.sleeps(), std::vector{13ms});
    EXPECT_FALSE(pumps[1].PumpVariance);

    // A difference of 0.10 is enough, and the first failure raises: the count stands at 1, not 3.
    totes(1, 1, 1000.60, 1000.50);
    EXPECT_EQ(tests.TestCallTotes(1, 1).result(), ToteMatch::NotEqual);
    EXPECT_TRUE(pumps[1].PumpVariance);
    EXPECT_EQ(panels, std::vector{ToteFix::OnCall});
    EXPECT_EQ(pumps[1].ToteMismatchCount, 1);

    // Hoses run from 1 to 4. NoTest neither adds to the count nor sets it back, so the 1 from
    // before stands.
    EXPECT_EQ(tests.TestCallTotes(1, 5).result(), ToteMatch::NoTest) << "no hose 5";
    EXPECT_EQ(pumps[1].ToteMismatchCount, 1);
    totes(1, 1, 1000.50, 1000.50);
    tests.TestCallTotes(1, 1).result();
    EXPECT_EQ(pumps[1].ToteMismatchCount, 0);
}

TEST_F(TotaliserTestsTest, TheInitialTestRaisesTheVarianceOnceAtTheThirdFailureInARow)
{
    // Init 501 against sale 500. The call total of 0 plays no part in this test.
    totes(2, 1, 0, 500, 501);
    std::vector<bool> variance;
    for (int test = 1; test <= 5; ++test) {
        EXPECT_EQ(tests.TestInitTotes(2), ToteMatch::NotEqual);
        variance.push_back(pumps[2].PumpVariance);
    }
    // The count runs from 1 to 5 and the panel opens at 3. The flag then stays up, so the later
    // trues are not new alarms, as the single panel entry shows.
    EXPECT_EQ(variance, (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(panels, std::vector{ToteFix::OnInit});
}

TEST_F(TotaliserTestsTest, TheMpdInitialTestLooksAtEveryHoseWhileTheyAgree)
{
    struct Case {
        const char* name;
        int hoses;
        double hose1Init, hose3Init;
        ToteMatch result;
        int count;
    };
    // Hose 2 agrees in all five cases, so hoses 1 and 3 decide. With both of them wrong the count
    // is 1, since the look ends at the first difference. With no hoses the result is NotEqual but
    // no reading was compared, so the count stays 0.
    for (const Case& c : {Case{"all equal", 4, 100, 300, ToteMatch::Equal, 0},
                          Case{"hose 3 differs", 4, 100, 301, ToteMatch::NotEqual, 1},
                          Case{"hose 1 differs, no further look", 4, 101, 301, ToteMatch::NotEqual, 1},
                          Case{"hose 3 beyond the pump's hoses", 2, 100, 301, ToteMatch::Equal, 0},
                          Case{"no hoses, nothing counted", 0, 100, 300, ToteMatch::NotEqual, 0}}) {
        pumps[3].ToteMismatchCount = 0;
        pumps[3].PumpHoseCount = c.hoses;
        totes(3, 1, 0, 100, c.hose1Init);
        totes(3, 2, 0, 200, 200);
        totes(3, 3, 0, 300, c.hose3Init);
        EXPECT_EQ(tests.TestInitTotesMpd(3), c.result) << c.name;
        EXPECT_EQ(pumps[3].ToteMismatchCount, c.count) << c.name;
    }
}

TEST_F(TotaliserTestsTest, TheSaleTestTellsPostDropOrReadAgain)
{
    struct Case {
        const char* name;
        bool mpd;
        int hose;
        double call, sale;
        bool forceSale;
        SaleTotes result;
    };
    // Equal totals are Unchanged unless ForceSale is set; the plain test heeds it for hose 1
    // alone, the MPD test for hose 2 as well. The pair 1000.0001 and 1000.0002 shows money
    // compared to the fourth decimal.
    for (const Case& c : {Case{"advanced", false, 1, 1000.00, 1010.00, false, SaleTotes::Advanced},
                          Case{"unchanged", false, 1, 1000.00, 1000.00, false, SaleTotes::Unchanged},
                          Case{"went back", false, 1, 1000.00, 999.99, false, SaleTotes::Bad},
                          Case{"forced, hose 1", false, 1, 1000.00, 1000.00, true, SaleTotes::Bad},
                          Case{"forced, hose 2", false, 2, 1000.00, 1000.00, true, SaleTotes::Unchanged},
                          Case{"forced, MPD hose 2", true, 2, 1000.00, 1000.00, true, SaleTotes::Bad},
                          Case{"a hundredth of a cent apart", false, 1, 1000.0001, 1000.0002, false,
                               SaleTotes::Advanced},
                          Case{"no hose 5", false, 5, 0, 0, false, SaleTotes::Bad}}) {
        // Both marks start true so that a case which drops them can be told from one which leaves
        // them.
        pumps[4].SaleStepDone[1] = true;
        pumps[4].PumpCallTotesRead = true;
        if (c.hose <= 4)
            totes(4, c.hose, c.call, c.sale);
        // Written in every case, false as well, so that a true from an earlier case does not
        // linger in the file.
        domain::pumpfile::PumpFile(4).write(domain::pumpfile::pumpkeys::ForceSale, c.forceSale);
        EXPECT_EQ(c.mpd ? tests.TestSaleTotesMpd(4, c.hose) : tests.TestSaleTotes(4, c.hose), c.result) << c.name;
        // Bad alone does not take the marks back: a total that went back and an unknown hose leave
        // them true.
        const bool forced = c.forceSale && c.result == SaleTotes::Bad;
        EXPECT_EQ(pumps[4].SaleStepDone[1], !forced) << c.name;
        EXPECT_EQ(pumps[4].PumpCallTotesRead, !forced) << c.name;
    }
}

TEST_F(TotaliserTestsTest, WithTheTestsSwitchedOffCallAndInitialReadingsAlwaysAgree)
{
    settings.VTotesEnabled = false;
    totes(5, 1, 10, 20, 30);
    // Starting at 2 shows that the count is cleared rather than left alone.
    pumps[5].ToteMismatchCount = 2;
    EXPECT_EQ(tests.TestCallTotes(5, 1).result(), ToteMatch::Equal);
    EXPECT_EQ(tests.TestInitTotes(5), ToteMatch::Equal);
    EXPECT_EQ(pumps[5].ToteMismatchCount, 0);
    EXPECT_FALSE(pumps[5].PumpVariance);
    EXPECT_TRUE(panels.empty());
}

}  // namespace
}  // namespace qem::till::forecourt::driverkit::testing
