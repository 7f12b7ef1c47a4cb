#pragma once
// What the manager's small settings windows share: a group of fields above OK and Cancel.

#include <QDialog>

#include <utility>

class QPushButton;

namespace qem::till::shift::cash {

// Lays `group` out above the OK and Cancel buttons; Cancel closes the window. Returns OK and
// Cancel.
std::pair<QPushButton*, QPushButton*> addOkCancel(QDialog& window, QWidget* group);

}  // namespace qem::till::shift::cash
