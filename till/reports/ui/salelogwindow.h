#pragma once
// The open shift's sale log, C:\QemPos\TempData\Sale.Log, shown to read: nothing is started and
// nothing in it can be changed.

#include <QDialog>

class QPlainTextEdit;

namespace qem::till::reports {

class TfrmSaleLog final : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSaleLog(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
};

}  // namespace qem::till::reports
