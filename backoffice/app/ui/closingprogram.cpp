/*
 * Runs a modal countdown whose state lives in the shared IdleClose object; the dialog shows that
 * state and drives it. Each showing restarts the count, a timer then ticks it once a second, and
 * the step that comes back decides whether the display moves or the program ends. Abort stops the
 * timer and tells IdleClose before it closes the dialog.
 */
#include "backoffice/app/ui/closingprogram.h"

#include "common/widgets/windowparts.h"
#include "common/widgets/progressdisplay.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qem::backoffice::app {

using widgets::named;

TfrmClosingProgram::TfrmClosingProgram(core::IdleClose& idle, std::function<void()> endProgram, QWidget* parent)
    : QDialog(parent),
      lblclose(named(new QLabel(QStringLiteral("60"), this), "lblclose")),
      ProgressBar1(named(new QProgressBar(this), "ProgressBar1")),
      BitBtn1(named(new QPushButton(tr("Abort"), this), "BitBtn1")),
      Timer1(named(new QTimer(this), "Timer1")),
      idle_(idle),
      endProgram_(std::move(endProgram))
{
    setObjectName(QStringLiteral("frmClosingProgram"));
    setWindowTitle(tr("Closing Program"));
    // Names the wanted frame parts one by one: a title but no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    setPalette(yellow);

    QFont large = lblclose->font();
    large.setPixelSize(24);
    large.setBold(true);
    lblclose->setFont(large);
    lblclose->setAlignment(Qt::AlignCenter);
    ProgressBar1->setRange(0, core::IdleClose::kCountdownTicks);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Closing Program in :"), this));
    layout->addWidget(lblclose);
    layout->addWidget(ProgressBar1);
    layout->addWidget(new QLabel(tr("Please Click On Abort To Cancel Closing Process  !!!"), this));
    layout->addWidget(BitBtn1, 0, Qt::AlignCenter);

    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfrmClosingProgram::Timer1Timer);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmClosingProgram::BitBtn1Click);
}

void TfrmClosingProgram::showEvent(QShowEvent* event)
{
    // Comes before showSecondsLeft(), which reads the count from idle_. The same window can be
    // shown again, so the values of an earlier countdown must go.
    idle_.countdownShown();
    ProgressBar1->setValue(0);
    showSecondsLeft();
    Timer1->start();
    QDialog::showEvent(event);
}

void TfrmClosingProgram::Timer1Timer()
{
    switch (idle_.countdownTick()) {
    case core::IdleClose::Step::ShowCountdown:
        widgets::StepBy(*ProgressBar1, 1);
        showSecondsLeft();
        break;
    case core::IdleClose::Step::EndProgram:
        // Stopped first, so that no further tick can end the program a second time.
        Timer1->stop();
        endProgram_();
        break;
    case core::IdleClose::Step::None:
    case core::IdleClose::Step::OpenCountdown:
        break;
    }
}

void TfrmClosingProgram::BitBtn1Click()
{
    Timer1->stop();
    idle_.abort();
    ProgressBar1->setValue(0);
    showSecondsLeft();
    // done() is called directly because reject() is overridden to do nothing and would leave the
    // dialog open.
    done(QDialog::Rejected);
}

void TfrmClosingProgram::showSecondsLeft()
{
    lblclose->setText(QString::number(idle_.secondsLeft()));
}

}  // namespace qem::backoffice::app
