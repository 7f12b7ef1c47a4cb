#pragma once
// TfrmPrinterSetup: the back office's four printers, their layouts and output styles, each change
// stored at once; leaving the window puts the new printers to work.

#include "backoffice/core/session.h"

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;

namespace qem::backoffice::app {

class TfrmPrinterSetup final : public QDialog {
    Q_OBJECT

public:
    // `printers` are the installed printers every printer box offers.
    TfrmPrinterSetup(core::BackOfficeSession& session, const std::vector<std::string>& printers,
                     QWidget* parent = nullptr);

    struct RowBoxes {
        QComboBox* printer = nullptr;
        QComboBox* layout = nullptr;  // null where the row has none
        QComboBox* style = nullptr;
    };
    // The rows in the window's order: statement, report, label and report-preview printer.
    std::array<RowBoxes, 4> rows;
    QPushButton* btnClose;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    core::BackOfficeSession& session_;
};

}  // namespace qem::backoffice::app
