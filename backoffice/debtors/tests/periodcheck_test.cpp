/*
 * Checks when CheckDebtorPeriods speaks and when it stays silent. Ledger rows inside and outside
 * the checked period are added, some without an account or a period, and the scripted prompter
 * holds the box that is expected, if any.
 */
#include "backoffice/debtors/ledger.h"
#include "backoffice/debtors/periodcheck.h"
#include "backoffice/debtors/tests/ledgerstation.h"
#include "platform/db/database.h"

#include <gtest/gtest.h>

#include <optional>

namespace qem::backoffice::debtors {
namespace {

constexpr int kCheckedPeriod = 4;

class PeriodCheck : public LedgerStation {};

TEST_F(PeriodCheck, CountsTheAccountRowsOfAnyOtherPeriodAndSaysSo)
{
    addLedgerRow(100, kCheckedPeriod, money("10.00"), std::nullopt);
    // Of the five rows, periods 3 and 5 and the blank one count as wrong, which makes the 3 in the
    // message.
    addLedgerRow(100, kCheckedPeriod - 1, money("10.00"), std::nullopt);
    addLedgerRow(200, kCheckedPeriod + 1, std::nullopt, money("3.00"));
    addLedgerRow(200, std::nullopt, std::nullopt, money("3.00"));    // a blank period is wrong too
    addLedgerRow(std::nullopt, kCheckedPeriod - 1, money("1.00"), std::nullopt);  // no account: not counted
    prompter.expectError(
        "Transactions in wrong Period Number,\n\rNumber of wrong Data Transactions := 3\n\r"
        "Do not continue working until this problem is fixed.\n\rPlease call for support.");

    CheckDebtorPeriods(kCheckedPeriod, progress, prompter);

    EXPECT_EQ(progress.captions, std::vector<std::string>{"Checking Debtors Period Numbers .... Please WAIT......"});
    // The stage covers all five rows, including the one without an account that the count leaves
    // out.
    EXPECT_EQ(progress.stepCounts, std::vector<int>{5});
    EXPECT_EQ(progress.items, std::vector<std::string>(5, "Period Nu : 4"));
}

TEST_F(PeriodCheck, SaysNothingWhenEveryAccountRowIsOfTheActivePeriodOrTheLedgerCannotBeRead)
{
    addLedgerRow(100, kCheckedPeriod, money("10.00"), std::nullopt);
    // Another period, but no account, so this row must not bring up the box.
    addLedgerRow(std::nullopt, kCheckedPeriod + 2, money("1.00"), std::nullopt);
    CheckDebtorPeriods(kCheckedPeriod, progress, prompter);

    // This row would bring up the box if the ledger could be read, so silence after the table is
    // deleted comes from the failed read.
    addLedgerRow(100, kCheckedPeriod + 1, money("10.00"), std::nullopt);
    db::Database::fromAlias(tables::aliasName(kLedgerFolder)).deleteTable(kLedgerTable);
    EXPECT_NO_THROW(CheckDebtorPeriods(kCheckedPeriod, progress, prompter));
}

}  // namespace
}  // namespace qem::backoffice::debtors
