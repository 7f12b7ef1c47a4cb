#pragma once
// TfrmChooseGrp: the group and warehouse chooser the stock listings show before they print. Its
// lists are read when it shows; OK confirms what its controls hold, and closing it otherwise
// (Escape, the window's close box) leaves the choice unconfirmed and the session untouched.

#include "backoffice/core/session.h"
#include "backoffice/stock/groupchoice.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace qem::backoffice::stock {

// What the opener shows besides the two lists.
struct GroupChooserOptions {
    bool showOrder = false;         // the sort panel
    bool showPrintQuantity = true;  // the "Print Item Quantity" box
};

class TfrmChooseGrp final : public QDialog {
public:
    TfrmChooseGrp(core::BackOfficeSession& session, GroupChooserOptions options, QWidget* parent = nullptr);

    QComboBox* cboWH;
    QComboBox* cboGrp;
    QCheckBox* rdqty;  // "Print Item Quantity"
    QWidget* pnlstyle;
    QRadioButton* rdnum;    // "Sort Numeric"
    QRadioButton* rdAlpha;  // "Sort Alphabeticaly"
    QPushButton* btnOk;

    // Unconfirmed until OK.
    const GroupChoice& choice() const { return choice_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillLists();
    void btnOkClick();

    core::BackOfficeSession& session_;
    GroupChoice choice_;
};

// Shows the chooser modally and returns its choice.
GroupChoice ChooseGroup(core::BackOfficeSession& session, GroupChooserOptions options, QWidget* parent);

}  // namespace qem::backoffice::stock
