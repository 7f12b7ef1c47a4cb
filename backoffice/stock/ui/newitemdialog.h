#pragma once
// Tnewplu: asks for a new item's number and whether it is weighted. Only OK gives an answer;
// Cancel, Escape or closing the window abandons the insert.

#include <QDialog>

#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qem::backoffice::stock {

struct NewItemEntry {
    std::string number;  // as typed
    bool weighted = false;
};

class Tnewplu final : public QDialog {
public:
    explicit Tnewplu(QWidget* parent = nullptr);

    // What OK confirmed; none otherwise.
    const std::optional<NewItemEntry>& result() const { return result_; }

    QCheckBox* CheckBox1;  // "Weighted Item"
    QLineEdit* Edit1;      // "Plu Number"
    QLabel* Label2;        // the bar code hint, shown while the box is ticked
    QLabel* Label3;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    std::optional<NewItemEntry> result_;
};

// Shows the dialog modally over `parent`: the entry OK confirmed, none otherwise.
std::optional<NewItemEntry> askNewItemNumber(QWidget* parent);

}  // namespace qem::backoffice::stock
