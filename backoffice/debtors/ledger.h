#pragma once
// The back office's account ledger of the current period: DebTrans in its own data folder.

#include "tables/folder.h"

#include <string_view>

namespace qem::backoffice::debtors {

inline constexpr tables::Folder kLedgerFolder = tables::Folder::MivoBack;
inline constexpr std::string_view kLedgerTable = "DebTrans";

}  // namespace qem::backoffice::debtors
