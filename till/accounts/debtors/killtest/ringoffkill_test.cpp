// A till killed at any point while it rings a sale off to an account leaves the sale open with
// nothing of it booked, or books all of it once: a child process rings off, the test kills it
// (SIGKILL) after a random number of its completion's steps, checks the station, and starts it
// again to finish a sale it left open.

#include "domain/accounts/debtoraccount.h"
#include "platform/db/database.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/demo/demoaccounts.h"
#include "testing/demo/demostationcopy.h"
#include "testing/process/killablechild.h"
#include "testing/station/tempstation.h"
#include "till/core/sale/invoicecounter.h"
#include "till/core/tillsettingsfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

namespace qem::till::accounts::debtors {
namespace {

// Every round rings off one more sale on the same station, so the figures grow from round to round
// and are only ever compared with those read at the round's start.
constexpr int Rounds = 12;
// The completion reports five steps; a kill may land anywhere up to just after the last.
constexpr int MostStepsBeforeKill = 5;

// Draws a new seed for each run unless QEM_KILL_SEED gives one. The test puts the seed in its
// failure trace, so that the same kill points can be run again; text that is not a number makes
// stoul throw.
unsigned killSeed()
{
    if (const char* chosen = std::getenv("QEM_KILL_SEED"))
        return static_cast<unsigned>(std::stoul(chosen));
    return std::random_device{}();
}

// What a booked account sale changes on the station.
struct Figures {
    // Compared as it stands, 1 while the sale is open and 0 once it is booked; the other figures
    // count only by their change since the round began.
    int openLines = 0;
    int permanentRows = 0;
    int shiftRows = 0;
    int reportRows = 0;
    int saleLines = 0;
    int receipts = 0;
    text::Currency runningTotal;
    text::Currency debtorTakings;
    long long nextInvoice = 0;
};

// Opens the table anew for each count, because the rows are written by the child process and not
// by this one.
int rowsIn(const char* alias, const char* table)
{
    db::Table rows(alias, table);
    rows.open();
    return rows.recordCount();
}

Figures readFigures()
{
    Figures f;
    f.openLines = rowsIn("TempData", "SaleTemp");
    f.permanentRows = rowsIn("PermData", "DebTrans");
    f.shiftRows = rowsIn("TempData", "DebTrans");
    f.reportRows = rowsIn("TempData", "DebtRep");
    f.saleLines = rowsIn("TempData", "SaleMast");
    f.receipts = rowsIn("TempData", "RepRec");
    f.runningTotal = domain::accounts::findDebtorAccount(testing::demo::kDemoDiscountAccount)->RunningTotalFC;
    db::Table payTypes("TempData", "PayType");
    payTypes.open();
    // The amount is read from the row this call moves to, so without a "Debtor" row the takings
    // would mean nothing.
    EXPECT_TRUE(payTypes.locate(field::PayType::Description, {"Debtor"}));
    f.debtorTakings = db::moneyOf(payTypes.fieldByName(field::PayType::Amount));
    f.nextInvoice = std::stoll(core::sale::ReadInvoiceNumber());
    return f;
}

// 20 litres of grade 1 at the demo's price: 449.80, 446.80 after the account's 0.15 a litre.
void openSale()
{
    namespace f = field::SaleTemp;
    db::Table saleTemp("TempData", "SaleTemp");
    saleTemp.open();
    saleTemp.append();
    saleTemp.fieldByName(f::Pump).setAsInteger(1);
    saleTemp.fieldByName(f::Hose).setAsInteger(1);
    saleTemp.fieldByName(f::Description).setValue("UNLEADED 95");
    saleTemp.fieldByName(f::Quantity).setAsFloat(20);
    saleTemp.fieldByName(f::TotalCurr).setValue(db::moneyValue(text::Currency::fromDouble(449.80)));
    saleTemp.fieldByName(f::UnitCost).setValue(db::moneyValue(text::Currency::fromDouble(449.80)));
    saleTemp.fieldByName(f::PPL).setValue(db::moneyValue(text::Currency::fromDouble(22.49)));
    saleTemp.fieldByName(f::FuelSale).setAsBoolean(true);
    saleTemp.fieldByName(f::SaleType).setValue("Manual");
    saleTemp.fieldByName(f::Attendant).setValue("JOHN");
    saleTemp.post();
}

// What the account owes for the sale of openSale: 20 × 22.49 = 449.80, less 20 × 0.15 = 3.00. It
// must change with the litres, the price or the account's discount.
const text::Currency Booked = text::Currency::fromDouble(446.80);

void expectOpenAndNothingBooked(const Figures& now, const Figures& before)
{
    EXPECT_EQ(now.openLines, 1);
    EXPECT_EQ(now.permanentRows, before.permanentRows);
    EXPECT_EQ(now.shiftRows, before.shiftRows);
    EXPECT_EQ(now.reportRows, before.reportRows);
    EXPECT_EQ(now.saleLines, before.saleLines);
    EXPECT_EQ(now.receipts, before.receipts);
    EXPECT_EQ(now.runningTotal, before.runningTotal);
    EXPECT_EQ(now.debtorTakings, before.debtorTakings);
    // A number may be skipped, never given twice.
    EXPECT_GE(now.nextInvoice, before.nextInvoice);
}

// The counts must rise by exactly one: two would mean that a sale was booked both before the kill
// and again after the restart.
void expectBookedOnce(const Figures& now, const Figures& before)
{
    EXPECT_EQ(now.openLines, 0);
    EXPECT_EQ(now.permanentRows, before.permanentRows + 1);
    EXPECT_EQ(now.shiftRows, before.shiftRows + 1);
    EXPECT_EQ(now.reportRows, before.reportRows + 1);
    EXPECT_EQ(now.saleLines, before.saleLines + 1);
    EXPECT_EQ(now.receipts, before.receipts + 1);
    EXPECT_EQ(now.runningTotal, before.runningTotal + Booked);
    EXPECT_EQ(now.debtorTakings, before.debtorTakings + Booked);
    EXPECT_GT(now.nextInvoice, before.nextInvoice);
}

TEST(RingOffKill, ASaleIsLeftOpenWithNothingBookedOrBookedWholeOnceWhereverTheTillDies)
{
    qem::testing::station::TempStation station;
    qem::testing::demo::copyDemoStation(station.root(), "demo");
    core::tillSettingsFile().write(settings::qempos::Main::InvoiceNumber, "1041");

    const unsigned seed = killSeed();
    SCOPED_TRACE("replay with QEM_KILL_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> stepsBeforeKill(1, MostStepsBeforeKill);
    int leftOpen = 0;
    for (int round = 0; round < Rounds; ++round) {
        // From 1 to 5, both included, so the child is not killed before it has reported at least
        // one step.
        const int steps = stepsBeforeKill(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(steps) + " steps");
        openSale();
        const Figures before = readFigures();
        {
            qem::testing::process::KillableChild child(QEM_RINGOFF_CHILD, {});
            // When awaitProgress answers false there is no kill, and the child's sale is judged
            // like any other.
            if (child.awaitProgress(steps))
                child.kill();
            // The code is not checked, as a killed child has none to trust; what it left on the
            // station decides the round.
            child.exitCode();
        }
        const Figures afterKill = readFigures();
        // The sale's line is the test for which of the two outcomes applies; each then has to hold
        // in full, so a half-booked sale fails either way.
        if (afterKill.openLines > 0) {
            ++leftOpen;
            expectOpenAndNothingBooked(afterKill, before);
            qem::testing::process::KillableChild restarted(QEM_RINGOFF_CHILD, {});
            // The child also exits with 0 when it finds no open sale, so the figures are still
            // needed to show that it booked this one.
            ASSERT_EQ(restarted.exitCode(), 0);
            const Figures rungOff = readFigures();
            // Measured from before the killed attempt and not from after it, so anything that
            // attempt left behind would show as a second booking.
            expectBookedOnce(rungOff, before);
            EXPECT_GT(rungOff.nextInvoice, afterKill.nextInvoice);
        } else {
            expectBookedOnce(afterKill, before);
        }
        // The expectations only record a failure and go on; later rounds would start from a
        // station already wrong and hide the first cause.
        if (HasFailure())
            return;
    }
    // Neither outcome is required to occur, so this count tells whether the run's kills reached
    // both.
    std::cout << "rounds: " << Rounds << ", left open by the kill: " << leftOpen << '\n';
}

}  // namespace
}  // namespace qem::till::accounts::debtors
