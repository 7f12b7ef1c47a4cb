#pragma once
// TFrmAutoAttDrop ("Autosale Attendant Drops"): an attendant's sales, drops and balance, and the
// drop he hands in, added when the cursor leaves the amount box.

#include "till/core/autosale/autoattdrops.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qem::till::core::autosale {

class TFrmAutoAttDrop final : public QDialog {
public:
    // `drops` must outlive the dialog.
    explicit TFrmAutoAttDrop(AutoAttDrops& drops, QWidget* parent = nullptr);

    QComboBox* ComboBox1;  // the attendant's name, chosen or typed
    QLineEdit* Edit1;      // Total Sales
    QLineEdit* Edit2;      // Total Drops
    QLineEdit* Edit3;      // Balance
    QLineEdit* Edit4;      // Current Drop Amount
    QPushButton* btnClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ComboBox1Change();
    void ShowAttendantBalance();
    void Edit4Exit();

    AutoAttDrops& drops_;
};

}  // namespace qem::till::core::autosale
