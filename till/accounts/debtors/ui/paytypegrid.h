#pragma once
// The pay types the firm's windows list (their Description), the first row selected.

#include "till/accounts/debtors/accountlists.h"

class QTableView;
class QWidget;

namespace qem::till::accounts::debtors {

// The grid lists `payTypes` as they stand now.
QTableView* payTypeGrid(const RowList& payTypes, QWidget* parent);
// 1 for the first row.
int selectedPayType(const QTableView& grid);

}  // namespace qem::till::accounts::debtors
