#pragma once
// The back office's account ledger of the current period: DebTrans in its own data folder.

#include "platform/db/table.h"
#include "platform/ui/workprogress.h"
#include "tables/folder.h"

#include <functional>
#include <string_view>

namespace qem::backoffice::debtors {

inline constexpr tables::Folder kLedgerFolder = tables::Folder::MivoBack;
inline constexpr std::string_view kLedgerTable = "DebTrans";

// Calls `visit` on every ledger row in the ledger's order, as a progress stage under `caption`
// with one step named `item` per row. Throws the engine's errors.
void forEachLedgerRow(ui::WorkProgress& progress, std::string_view caption, std::string_view item,
                      const std::function<void(db::Table& row)>& visit);

}  // namespace qem::backoffice::debtors
