/*
 * Runs ResetCodTotals over rows with different mixes of blank and filled totals and compares the
 * whole table with the rows expected afterwards. The recording progress shows that the stage was
 * announced once and stepped for each row.
 */
#include "backoffice/debtors/codtotals.h"
#include "backoffice/debtors/tests/ledgerstation.h"
#include "platform/db/table.h"
#include "tables/rows/appendrow.h"
#include "tables/rows/cod.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace qem::backoffice::debtors {
namespace {

using Total = std::optional<text::Currency>;

// Reads complete rows in table order, so the comparison covers the other fields too.
std::vector<row::COD> codRows()
{
    std::vector<row::COD> rows;
    db::Table cod("PermData", "COD");
    cod.open();
    for (cod.first(); !cod.eof(); cod.next())
        rows.push_back(row::COD::read(cod));
    return rows;
}

class CodTotals : public LedgerStation {};

TEST_F(CodTotals, BlankTotalsBecomeZeroAndEveryOtherValueStays)
{
    const struct {
        Total invtotal;
        Total paytotal;
        Total invtotalAfter;
        Total paytotalAfter;
    } cases[] = {
        {std::nullopt, std::nullopt, money("0"), money("0")},
        {money("0"), std::nullopt, money("0"), money("0")},
        {money("12.50"), std::nullopt, money("12.50"), money("0")},
        {std::nullopt, money("-7.25"), money("0"), money("-7.25")},
        {money("3.00"), money("4.00"), money("3.00"), money("4.00")},
    };
    std::vector<row::COD> expected;
    for (const auto& c : cases) {
        // The growing list numbers the accounts C0 to C4, which keeps them distinct and makes
        // ascending account order the same as the order of appending.
        const row::COD row{.accnum = "C" + std::to_string(expected.size()), .reg = "ABC123",
                           .invtotal = c.invtotal, .paytotal = c.paytotal};
        tables::rows::appendRow("PermData", "COD", row);
        expected.push_back(row);
        // Only the totals differ from the row as appended, so a change to another field fails the
        // comparison.
        expected.back().invtotal = c.invtotalAfter;
        expected.back().paytotal = c.paytotalAfter;
    }

    ResetCodTotals(progress);

    EXPECT_EQ(codRows(), expected);  // total, paid and the texts blank or as they were
    EXPECT_EQ(progress.captions, std::vector<std::string>{"Calculating Cod Account Totals .... Please WAIT"});
    // The row with both totals filled is stepped as well.
    EXPECT_EQ(progress.items, std::vector<std::string>(std::size(cases), "Reset totals ..."));
}

}  // namespace
}  // namespace qem::backoffice::debtors
