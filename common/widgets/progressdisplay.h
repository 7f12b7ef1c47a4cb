#pragma once
// TfrmDisplay: the small "Progress Info" window shown while a piece of work runs, with a text,
// a progress bar and a Cancel button that abandons the print job in progress.

#include "common/printer/textprinter.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qem::widgets {

class TfrmDisplay : public QDialog {
    Q_OBJECT

public:
    // Cancel abandons the document in progress on `printer` when one is given; the printer
    // must outlive the window.
    explicit TfrmDisplay(printer::TextPrinter* printer = nullptr, QWidget* parent = nullptr);

    QLabel* lblResult;
    QProgressBar* Bar1;
    QPushButton* BitBtn1;

public slots:
    void BitBtn1Click();

private:
    printer::TextPrinter* printer_;
};

// Advances a progress bar by `step` as StepBy does: from its minimum when it shows
// no value yet, and never past its maximum.
void StepBy(QProgressBar& bar, int step);

}  // namespace qem::widgets
