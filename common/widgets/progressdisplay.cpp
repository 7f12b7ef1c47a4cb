/*
 * Lays out a fixed-size progress window and moves progress bars forward within their range. Cancel
 * calls abort on the printer, if one was given, and leaves the window open.
 */
#include "common/widgets/progressdisplay.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace qem::widgets {

void StepBy(QProgressBar& bar, int step)
{
    // A reset bar reports minimum - 1. On a 0 to 100 bar a first step of 10 therefore goes from 0
    // to 10, not from -1 to 9; from 95 it stops at 100.
    const int from = std::max(bar.value(), bar.minimum());
    bar.setValue(std::clamp(from + step, bar.minimum(), bar.maximum()));
}

TfrmDisplay::TfrmDisplay(printer::TextPrinter* printer, QWidget* parent)
    : QDialog(parent),
      lblResult(new QLabel(QStringLiteral("Starting..."), this)),
      Bar1(new QProgressBar(this)),
      BitBtn1(new QPushButton(QStringLiteral("Cancel"), this)),
      printer_(printer)
{
    setWindowTitle(QStringLiteral("Progress Info"));
    setFixedSize(232, 106);

    lblResult->setGeometry(16, 8, 201, 20);
    QFont font = lblResult->font();
    font.setPixelSize(16);
    lblResult->setFont(font);

    Bar1->setGeometry(8, 40, 209, 24);
    Bar1->setRange(0, 100);
    // Gives the bar a real value in place of the -1 it starts with.
    Bar1->setValue(0);
    Bar1->setTextVisible(false);

    BitBtn1->setGeometry(144, 72, 75, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmDisplay::BitBtn1Click);
}

void TfrmDisplay::BitBtn1Click()
{
    if (printer_)
        printer_->abort();
}

}  // namespace qem::widgets
