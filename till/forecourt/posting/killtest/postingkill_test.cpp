// A till killed at any point while it posts deliveries loses none and books none twice: a child
// process posts planned deliveries on a real station; round k kills it (SIGKILL) after k steps of
// its progress, starts it again to finish the delivery in hand, and checks the station. Each round
// starts where the last one left the plan, at the beginning of a delivery, so the rounds sweep
// every progress point of a delivery's posting, up to the first points of the next one.

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/demo/demoaccounts.h"
#include "testing/demo/demostationcopy.h"
#include "testing/process/killablechild.h"
#include "testing/station/tempstation.h"
#include "till/core/sale/invoicecounter.h"
#include "till/forecourt/posting/killtest/deliveryplan.h"
#include "till/forecourt/posting/killtest/stationfigures.h"
#include "till/forecourt/posting/postingjournal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <iostream>
#include <map>
#include <string>

namespace qem::till::forecourt::posting::testing {
namespace {

constexpr int Deliveries = 48;
constexpr int AccountDeliveries = 40;

int countRows(const char* alias, const char* table)
{
    qem::db::Table rows(alias, table);
    rows.open();
    return static_cast<int>(rows.recordCount());
}

std::set<long long> invoiceNumbers(const char* alias)
{
    std::set<long long> numbers;
    qem::db::Table rows(alias, "DebTrans");
    rows.open();
    for (rows.first(); !rows.eof(); rows.next())
        numbers.insert(std::stoll(rows.fieldByName(field::DebTrans::Number).asString()));
    return numbers;
}

text::Currency reportedAmounts()
{
    text::Currency sum;
    qem::db::Table rows("TempData", "DebtRep");
    rows.open();
    for (rows.first(); !rows.eof(); rows.next())
        sum += text::Currency::fromRaw(rows.fieldByName(field::DebtRep::Amount).asMoney().units);
    return sum;
}

text::Currency accountBalance()
{
    qem::db::Table debtors("PermData", "DebtMast");
    debtors.open();
    EXPECT_TRUE(debtors.findKey({static_cast<double>(qem::testing::demo::kDemoDiscountAccount)}));
    return text::Currency::fromRaw(debtors.fieldByName(field::DebtMast::RunningTotalFC).asMoney().units);
}
// A delivery reports about seventeen steps; a sweep that has not left the first delivery of its
// round by this many steps never will.
constexpr int MostStepsSwept = 40;

class PostingKill : public ::testing::Test {
protected:
    PostingKill()
    {
        qem::testing::demo::copyDemoStation(station.root(), "demo");
        before = readStationFigures();
    }

    qem::testing::process::KillableChild start(const char* mode, const std::filesystem::path& side,
                                               const std::string& pumps = {})
    {
        std::vector<std::string> args{side.string(), std::to_string(deliveries), mode};
        if (toAccounts)
            args.emplace_back("accounts");
        if (!pumps.empty())
            args.push_back("pumps=" + pumps);
        return qem::testing::process::KillableChild(QEM_POSTING_CHILD, args);
    }
    qem::testing::process::KillableChild start(const char* mode) { return start(mode, sideFile); }

    // Two tills of the station post the plan at once, each its own pumps' deliveries, into the
    // same tables (the grades' and tanks' totals, the shift's lists, the account).
    void postOnTwoTills()
    {
        auto first = start("all", station.root() / "PumpSide1.txt", "1-2");
        auto second = start("all", station.root() / "PumpSide2.txt", "3-4");
        ASSERT_EQ(first.exitCode(), 0);
        ASSERT_EQ(second.exitCode(), 0);
    }

    // Round k kills the child after k steps of its progress and lets a restart finish the
    // delivery in hand, until a round has swept one whole delivery; then the rest of the plan runs.
    // `expectBookedOnce` checks the station after the first `done` deliveries.
    void sweepKillPoints(const std::function<void(int done)>& expectBookedOnce)
    {
        std::map<std::string, int> killPoints;
        int killAfter = 0;
        for (bool sweptOneDelivery = false; !sweptOneDelivery;) {
            ++killAfter;
            ASSERT_LE(killAfter, MostStepsSwept) << "the posting of one delivery never ends";
            SCOPED_TRACE("killed after " + std::to_string(killAfter) + " steps");
            const int roundStart = readPumpSide(sideFile).next;
            {
                auto child = start("all");
                ASSERT_TRUE(child.awaitProgress(killAfter)) << "the child ended before the kill: " << child.exitCode();
                child.kill();
            }
            const auto side = readPumpSide(sideFile);
            ++killPoints[describeKillPoint(side.next, side.taken, deliveries)];
            // Past the round's first delivery: every point of it has been swept.
            sweptOneDelivery = side.next > roundStart;

            auto restarted = start("one");
            ASSERT_EQ(restarted.exitCode(), 0);
            const int done = readPumpSide(sideFile).next;
            ASSERT_EQ(done, std::min(side.next + 1, deliveries)) << "the restart finishes the delivery in hand";
            ASSERT_LT(done, deliveries) << "the plan ran out before the sweep ended";
            expectBookedOnce(done);
            if (HasFailure())
                return;
        }

        auto rest = start("all");
        ASSERT_EQ(rest.exitCode(), 0);
        ASSERT_EQ(readPumpSide(sideFile).next, deliveries);
        expectBookedOnce(deliveries);

        std::cout << "kill rounds: " << killAfter << ", distinct kill points: " << killPoints.size() << '\n';
        for (const auto& [point, kills] : killPoints)
            std::cout << "  " << kills << " x " << point << '\n';
    }

    // Every delivery the pumps moved past is on the stack and in the shift's list exactly once,
    // and the totals, totalisers and tank levels add up to exactly those deliveries.
    void expectPostedOnce(int done)
    {
        EXPECT_EQ(readSaleRows("DispData", "Display"), plannedSaleRows(done));
        EXPECT_EQ(readSaleRows("TempData", "PumpSale"), plannedSaleRows(done));
        EXPECT_EQ(figureDifferences(readStationFigures(), expectedFigures(before, done)), std::vector<std::string>{});
        for (int pump = 1; pump <= PlanPumps; ++pump) {
            EXPECT_FALSE(domain::pumpfile::PumpFile(pump).read(domain::pumpfile::pumpkeys::IdleToDisp))
                << "pump " << pump << " still holds a sale";
            EXPECT_FALSE(PostingJournal::holdsEntries(pump)) << "pump " << pump << " journal not cleared";
        }
    }

    void expectAccountSalesBookedOnce(int done, text::Currency balanceBefore);

    qem::testing::station::TempStation station;
    std::filesystem::path sideFile = station.root() / "PumpSide.txt";
    StationFigures before;
    int deliveries = Deliveries;
    bool toAccounts = false;
};

TEST_F(PostingKill, EveryDeliveryPostedOnceWhereverTheTillDies)
{
    sweepKillPoints([this](int done) { expectPostedOnce(done); });
}

TEST_F(PostingKill, TwoTillsPostingAtOnceBookEveryDeliveryOnce)
{
    postOnTwoTills();
    expectPostedOnce(deliveries);
}

// In auto-sale mode, every delivery after the account's tag: each is booked to the account once,
// under an invoice number of its own, and the counter stands past every number used (a till killed
// between the counter's write and the commit skips one).
TEST_F(PostingKill, EveryAccountAutoSaleBookedOnceWhereverTheTillDies)
{
    deliveries = AccountDeliveries;
    toAccounts = true;
    qem::db::Database::fromAlias("PermData").emptyTable("DebTrans");
    const text::Currency balanceBefore = accountBalance();
    sweepKillPoints([&](int done) { expectAccountSalesBookedOnce(done, balanceBefore); });
}

TEST_F(PostingKill, TwoTillsBookingAccountAutoSalesAtOnceBookEachOnce)
{
    deliveries = AccountDeliveries;
    toAccounts = true;
    qem::db::Database::fromAlias("PermData").emptyTable("DebTrans");
    const text::Currency balanceBefore = accountBalance();
    postOnTwoTills();
    expectAccountSalesBookedOnce(deliveries, balanceBefore);
}

// Every auto sale so far is booked to the account once, under an invoice number of its own, and
// the counter stands past every number used.
void PostingKill::expectAccountSalesBookedOnce(int done, text::Currency balanceBefore)
{
    {
        EXPECT_EQ(countRows("TempData", "Autosale"), done);
        EXPECT_EQ(countRows("TempData", "DebtRep"), done);
        EXPECT_EQ(accountBalance(), balanceBefore + reportedAmounts()) << "the balance rose by the sales booked";
        for (const char* alias : {"PermData", "TempData"}) {
            const std::set<long long> invoices = invoiceNumbers(alias);
            EXPECT_EQ(countRows(alias, "DebTrans"), done) << alias;
            EXPECT_EQ(static_cast<int>(invoices.size()), done) << alias << ": an invoice number given twice";
            if (!invoices.empty()) {
                EXPECT_GT(std::stoll(core::sale::ReadInvoiceNumber()), *invoices.rbegin()) << alias;
            }
        }
        for (int pump = 1; pump <= PlanPumps; ++pump)
            EXPECT_FALSE(PostingJournal::holdsEntries(pump)) << "pump " << pump << " journal not cleared";
    }
}

}  // namespace
}  // namespace qem::till::forecourt::posting::testing
