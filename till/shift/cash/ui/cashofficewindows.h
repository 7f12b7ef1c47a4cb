#pragma once
// Where the till opens the cash office's windows: each is created, shown modally and freed.

#include "till/shift/cash/cashofficeservices.h"

#include <string>

class QWidget;

namespace qem::till::shift::cash {

// F6, once the drawer is open, and Ctrl+F6: true when money left the drawer by a cash drop or a
// payout, so the main screen's drop warning stops and hides.
bool showCashDrop(CashOfficeServices& services, MainScreenView view, QWidget* parent);
bool showCashPayout(CashOfficeServices& services, MainScreenView view, QWidget* parent);

// The manager menu's entries "   &4 - Set Payment Type" to "   &7 - Set Shift options".
// `receiptMessage` is the main screen's, which a new message replaces at once.
void showSetPayTypes(ui::Prompter& prompter, QWidget* parent);
void showCashFloat(ui::Prompter& prompter, QWidget* parent);
void showReceiptMessage(std::string& receiptMessage, QWidget* parent);
void showShiftOptions(QWidget* parent);

}  // namespace qem::till::shift::cash
