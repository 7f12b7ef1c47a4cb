#pragma once
// TFrmScanError: the scan-error window shown when a code is on neither the stock file nor the
// packs. Its one button closes it, so the cashier scans again.

#include <QDialog>

class QLabel;
class QPushButton;

namespace qem::till::app {

class TFrmScanError final : public QDialog {
    Q_OBJECT

public:
    explicit TFrmScanError(QWidget* parent = nullptr);

    QLabel* lblMessage;
    QPushButton* btnRetry;
};

}  // namespace qem::till::app
