/*
 * Builds the station for the debtors tests: folders, the ledger's alias, empty tables and helpers
 * to fill and watch them. The test framework constructs the fixture anew for each test, so no rows
 * carry over from one test to the next.
 */
#include "backoffice/debtors/tests/ledgerstation.h"

#include "backoffice/debtors/ledger.h"
#include "platform/db/aliases.h"
#include "platform/db/datafolders.h"
#include "platform/text/convert.h"
#include "tables/create.h"
#include "tables/files.h"
#include "tables/rows/appendrow.h"
#include "tables/rows/debtrans.h"

namespace qem::backoffice::debtors {

namespace {

constexpr std::string_view kMivoBackData = "C:\\MivoBack\\Data\\";

}  // namespace

void RecordingProgress::begin(std::string_view caption, int steps)
{
    // Copies the text, because the view may end with the caller's string. Captions and step counts
    // grow together, so equal positions belong to the same stage.
    captions.emplace_back(caption);
    stepCounts.push_back(steps);
}

void RecordingProgress::step(std::string_view item) { items.emplace_back(item); }

text::Currency money(const char* text) { return text::strToCurr(text); }

LedgerStation::LedgerStation()
{
    tables::CreatePermData();
    // The folder and its alias come before the ledger table, which is created through that alias's
    // folder.
    db::DataFolders::create(db::DataFolders::locate(kMivoBackData));
    db::addAlias(tables::aliasName(kLedgerFolder), kMivoBackData);
    tables::CreateDebtors1();
    tables::CreateCOD();
    tables::createTable(kLedgerFolder, kLedgerTable);
}

void LedgerStation::addLedgerRow(std::optional<double> accNum, std::optional<int> period,
                                 std::optional<text::Currency> receipt, std::optional<text::Currency> payment)
{
    tables::rows::appendRow(tables::aliasName(kLedgerFolder), kLedgerTable,
                            row::DebTrans::MivoBack{.AccNum = accNum, .Receipt = receipt, .Payment = payment,
                                                    .Period = period});
}

}  // namespace qem::backoffice::debtors
