#pragma once
// The pay types the firm's windows list (their Description), the first row selected.

#include "till/core/payment/paytypes.h"

#include <vector>

class QTableWidget;

namespace qem::debtors {

QTableWidget* payTypeGrid(const std::vector<till::PayTypeRow>& rows, QWidget* parent);
// 1 for the first row.
int selectedPayType(const QTableWidget& grid);

}  // namespace qem::debtors
