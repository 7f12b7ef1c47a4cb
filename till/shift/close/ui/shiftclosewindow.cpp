/*
 * Shows the shift close in a modal dialog and runs it as a task that reports back through the
 * screen methods. Showing or activating the window leads to FormActivate, which starts the task
 * only if the caller's flag is armed. When the task ends, its outcome or exception is stored and a
 * short timer accepts the dialog. A stored exception is thrown to the caller only after the
 * dialog's event loop has returned.
 */
#include "till/shift/close/ui/shiftclosewindow.h"

#include "till/shift/close/sectiontable.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <utility>

namespace qem::till::shift::close {
namespace {

constexpr int ClientWidth = 583;
constexpr int ClientHeight = 186;
constexpr int StatusFontPixels = 19;
constexpr int CloseDelayMs = 10;

QString qText(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void repaintBar(QProgressBar& bar, int maximum, int value)
{
    // Qt shows a bar whose minimum and maximum are both 0 as a busy indicator, so the maximum is
    // kept at 1 or more.
    bar.setMaximum(std::max(maximum, 1));
    // QProgressBar ignores a value outside its range, so a step too far is held at the end instead
    // of being lost.
    bar.setValue(std::clamp(value, 0, bar.maximum()));
    // Painted at once, since a queued update would wait until control returns to the event loop.
    bar.repaint();
}

}  // namespace

TfrmShiftC::TfrmShiftC(ShiftCloseServices& services, bool& ShiftCloseArmed, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      services_(services),
      armed_(ShiftCloseArmed)
{
    setObjectName("frmShiftC");
    setFixedSize(ClientWidth, ClientHeight);
    lblDisplay = new QLabel(this);
    lblDisplay->setObjectName("lblDisplay");
    QFont font = lblDisplay->font();
    font.setPixelSize(StatusFontPixels);
    lblDisplay->setFont(font);
    lblDisplay->setGeometry(16, 16, ClientWidth - 32, 32);
    Bar1 = new QProgressBar(this);
    Bar1->setObjectName("Bar1");
    Bar1->setGeometry(16, 72, ClientWidth - 32, 24);
    Bar2 = new QProgressBar(this);
    Bar2->setObjectName("Bar2");
    Bar2->setGeometry(16, 120, ClientWidth - 32, 24);
    Bar2->setMaximum(OverallMaximum);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    Timer1->setInterval(CloseDelayMs);
    connect(Timer1, &QTimer::timeout, this, &TfrmShiftC::Timer1Timer);
}

void TfrmShiftC::FormActivate()
{
    if (!armed_)
        return;
    // Disarmed before the close starts, so that another activation during the close cannot start a
    // second one.
    armed_ = false;
    showCaption(progressCaption(services_.settings.CurrentShift, " .... Please Wait... "));
    closing_.emplace(RunShiftEnd(services_, *this));
    // The task is stored before the callback is attached, because closeEnded takes the result from
    // closing_.
    closing_->onDone([this] { closeEnded(); });
}

void TfrmShiftC::closeEnded()
{
    try {
        outcome_ = closing_->result();
    } catch (...) {
        // Kept for throwFailure, so that the exception does not travel through Qt's event
        // handling. The timer starts in either case, so a failed close also ends the window.
        failure_ = std::current_exception();
    }
    Timer1->start();
}

void TfrmShiftC::Timer1Timer() { accept(); }

void TfrmShiftC::throwFailure()
{
    // The exchange empties the stored failure before throwing, so a second call does nothing.
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, {}));
}

// QDialog sends both Escape and a close request through here, so this one check holds the window
// open for both.
void TfrmShiftC::reject()
{
    if (closeRunning())
        return;
    QDialog::reject();
}

void TfrmShiftC::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Once the window is on screen, so that it shows the steps.
    QTimer::singleShot(0, this, &TfrmShiftC::FormActivate);
}

void TfrmShiftC::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // This and the timer in showEvent can both reach FormActivate; the first to arrive uses up the
    // arming.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TfrmShiftC::showCaption(const std::string& caption)
{
    setWindowTitle(qText(caption));
    repaint();
}

void TfrmShiftC::showStatus(const std::string& status)
{
    lblDisplay->setText(qText(status));
    lblDisplay->repaint();
}

void TfrmShiftC::resetStepBar(int maximum) { repaintBar(*Bar1, maximum, 0); }

void TfrmShiftC::stepStepBar(int by) { repaintBar(*Bar1, Bar1->maximum(), Bar1->value() + by); }

void TfrmShiftC::resetOverallBar(int maximum) { repaintBar(*Bar2, maximum, 0); }

void TfrmShiftC::stepOverallBar() { repaintBar(*Bar2, Bar2->maximum(), Bar2->value() + 1); }

std::optional<CloseOutcome> showShiftClose(ShiftCloseServices& services, bool& ShiftCloseArmed, QWidget* parent)
{
    ShiftCloseArmed = true;
    TfrmShiftC window(services, ShiftCloseArmed, parent);
    window.exec();
    // Out of the window's event loop, to the caller's guard.
    window.throwFailure();
    return window.outcome();
}

}  // namespace qem::till::shift::close
