/*
 * Shows progress for jobs that run on the window's own thread. Such a job does not return to the
 * event loop while it works, so begin and step repaint at once instead of waiting for a paint
 * event. A job calls begin first, which resets the bar, then step per item; TfrmProgress has no
 * such calls and its public members are set directly.
 */
#include "backoffice/app/ui/progresswindows.h"

#include "common/widgets/windowparts.h"
#include "common/widgets/progressdisplay.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace qem::backoffice::app {

using widgets::named;
using widgets::qText;

namespace {

const QString kWaitCaption = QStringLiteral("Please Wait While Processing Data...............");

QProgressBar* bar(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* progress = named(new QProgressBar(parent), name);
    progress->setRange(minimum, maximum);
    // The range has to be set first, since QProgressBar ignores a value outside it.
    progress->setValue(minimum);
    progress->setTextVisible(false);
    return progress;
}

// Shown beside the window the job runs from, painted before the job goes on.
void showWhileWorking(QDialog& window)
{
    window.show();
    window.raise();
    window.repaint();
}

}  // namespace

TfrmProgbar::TfrmProgbar(QWidget* parent) : QDialog(parent), pbar(bar(this, "pbar", 0, 100))
{
    setObjectName(QStringLiteral("frmProgbar"));
    setWindowTitle(kWaitCaption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pbar);
    resize(420, 60);
}

void TfrmProgbar::begin(std::string_view caption, int steps)
{
    // An empty caption keeps the title the window already has.
    if (!caption.empty())
        setWindowTitle(qText(caption));
    // A negative count becomes 0. Qt draws a bar with the range 0 to 0 as busy rather than as a
    // share done.
    pbar->setRange(0, std::max(steps, 0));
    pbar->setValue(0);
    showWhileWorking(*this);
}

void TfrmProgbar::step(std::string_view)
{
    widgets::StepBy(*pbar, 1);
    pbar->repaint();
}

TProgBar::TProgBar(QWidget* parent)
    : QDialog(parent), lblMessage(named(new QLabel(this), "lblMessage")), Bar1(bar(this, "Bar1", 0, 100))
{
    setObjectName(QStringLiteral("ProgBar"));
    setWindowTitle(kWaitCaption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(Bar1);
    resize(420, 80);
}

void TProgBar::begin(std::string_view caption, int steps)
{
    lblMessage->setText(qText(caption));
    // The bar keeps its range of 0 to 100, so the count is held here and step works out the share.
    steps_ = std::max(steps, 0);
    done_ = 0;
    Bar1->setValue(0);
    showWhileWorking(*this);
}

void TProgBar::step(std::string_view)
{
    // Steps beyond the announced count are held at the end, so the bar cannot pass 100.
    done_ = std::min(done_ + 1, steps_);
    // Multiplying before dividing keeps the whole-number share: with 3 steps the bar goes 33, 66,
    // 100. With none announced, the first step fills it and the division by zero is avoided.
    Bar1->setValue(steps_ == 0 ? Bar1->maximum() : done_ * Bar1->maximum() / steps_);
    Bar1->repaint();
}

TfrmProgress::TfrmProgress(QWidget* parent)
    : QDialog(parent),
      lblMessage(named(new QLabel(this), "lblMessage")),
      lblMessage1(named(new QLabel(this), "lblMessage1")),
      Bar1(bar(this, "Bar1", 1, 5))
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(tr("Progress....."));
    QFont bold = lblMessage->font();
    bold.setBold(true);
    lblMessage->setFont(bold);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(lblMessage1);
    layout->addWidget(Bar1);
    resize(360, 100);
}

}  // namespace qem::backoffice::app
