/*
 * Walks DebTrans from first to last row and hands the visitor the open table itself, standing on
 * the current row. The visitor must leave the cursor there, since the loop moves on from wherever
 * it stands.
 */
#include "backoffice/debtors/ledger.h"

namespace qem::backoffice::debtors {

void forEachLedgerRow(ui::WorkProgress& progress, std::string_view caption, std::string_view item,
                      const std::function<void(db::Table& row)>& visit)
{
    db::Table lines(tables::aliasName(kLedgerFolder), kLedgerTable);
    lines.open();
    progress.begin(caption, lines.recordCount());
    for (lines.first(); !lines.eof(); lines.next()) {
        progress.step(item);
        visit(lines);
    }
    lines.close();
}

}  // namespace qem::backoffice::debtors
