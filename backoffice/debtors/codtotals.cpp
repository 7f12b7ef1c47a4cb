/*
 * Fills blank COD totals with zero in one pass over the table, under one transaction. Progress
 * moves on for each row, changed or not.
 */
#include "backoffice/debtors/codtotals.h"

#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "tables/folder.h"

namespace qem::backoffice::debtors {

namespace {

namespace cod = field::COD;

constexpr std::string_view kCodCaption = "Calculating Cod Account Totals .... Please WAIT";
constexpr std::string_view kCodTable = "COD";

}  // namespace

void ResetCodTotals(ui::WorkProgress& progress)
{
    const auto folder = db::Database::fromAlias(tables::aliasName(tables::Folder::PermData));
    // Stands before the first post, so that an exception on the way to the commit undoes the rows
    // already posted.
    db::Transaction allOrNone({folder});
    db::Table rows(folder, kCodTable);
    rows.open();
    progress.begin(kCodCaption, rows.recordCount());
    for (rows.first(); !rows.eof(); rows.next()) {
        progress.step("Reset totals ...");
        auto invoiced = rows.fieldByName(cod::invtotal);
        auto paid = rows.fieldByName(cod::paytotal);
        // A row with both totals present is passed over without being rewritten.
        if (!invoiced.isNull() && !paid.isNull())
            continue;
        rows.edit();
        // With 12.50 invoiced and a blank paid total, only the blank becomes 0.
        for (auto total : {invoiced, paid})
            if (total.isNull())
                total.setValue(db::Value::money({}));
        rows.post();
    }
    rows.close();
    allOrNone.commit();
}

}  // namespace qem::backoffice::debtors
