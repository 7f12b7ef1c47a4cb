/*
 * Checks both outcomes of RebuildDebTransIndexes against a real table: a dropped index can be used
 * again afterwards, and a missing table ends in the error box.
 */
#include "backoffice/debtors/ledger.h"
#include "backoffice/debtors/ledgerindexes.h"
#include "backoffice/debtors/tests/ledgerstation.h"
#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"

#include <gtest/gtest.h>

#include <optional>

namespace qem::backoffice::debtors {
namespace {

class LedgerIndexes : public LedgerStation {
protected:
    static db::Database ledgerFolder() { return db::Database::fromAlias(tables::aliasName(kLedgerFolder)); }
};

TEST_F(LedgerIndexes, ADroppedIndexServesLookUpsByAccountAgain)
{
    // The two rows of account 300 lie on either side of account 200, so the range below has to
    // bring together rows that were not appended side by side.
    addLedgerRow(300, 1, money("1.00"), std::nullopt);
    addLedgerRow(200, 1, money("2.00"), std::nullopt);
    addLedgerRow(300, 1, money("3.00"), std::nullopt);
    ledgerFolder().deleteIndex(kLedgerTable, "ByTNum");
    db::Table ledger(ledgerFolder(), kLedgerTable);
    ledger.open();
    // Shows that the index is really gone; otherwise the test could pass with a rebuild that did
    // nothing.
    EXPECT_THROW(ledger.setIndexName("ByTNum"), db::NoSuchIndex);
    // Closed before the rebuild, since a busy folder would make it fail.
    ledger.close();

    RebuildDebTransIndexes(prompter);

    ledger.open();
    ledger.setIndexName("ByTNum");
    ASSERT_TRUE(ledger.findKey({200.0}));
    EXPECT_EQ(ledger.fieldByName(field::DebTrans::AccNum).asFloat(), 200.0);
    EXPECT_EQ(ledger.fieldByName(field::DebTrans::Receipt).asString(), "2");
    ledger.setRange({300.0}, {300.0});
    EXPECT_EQ(ledger.recordCount(), 2);
}

TEST_F(LedgerIndexes, AMissingLedgerIsReported)
{
    ledgerFolder().deleteTable(kLedgerTable);
    prompter.expectError("Problem with index or table ! ");

    RebuildDebTransIndexes(prompter);
}

}  // namespace
}  // namespace qem::backoffice::debtors
