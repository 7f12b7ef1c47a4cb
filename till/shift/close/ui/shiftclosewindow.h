#pragma once
// TfrmShiftC: the window the shift close runs in. Its activation runs the close once for each
// time F5 armed it, showing each step on its status line, caption and bars; once the close has
// ended, its timer closes it. While the close waits on the pumps the till serves its screen; the
// window cannot be closed until the close has ended.

#include "till/shift/close/shiftclose.h"

#include <QDialog>

#include <exception>
#include <optional>

class QLabel;
class QProgressBar;
class QTimer;

namespace qem::till::shift::close {

class TfrmShiftC final : public QDialog, public CloseScreen {
    Q_OBJECT

public:
    static constexpr int OverallMaximum = 38;

    // `services` and `ShiftCloseArmed` must outlive the window.
    TfrmShiftC(ShiftCloseServices& services, bool& ShiftCloseArmed, QWidget* parent = nullptr);

    // Starts the close when armed, and disarms; does nothing otherwise.
    void FormActivate();
    bool closeRunning() const { return closing_ && !closing_->done(); }
    // How the close ended; nothing before it ran.
    std::optional<CloseOutcome> outcome() const { return outcome_; }
    // Throws what the close threw, once; nothing when it ended without a failure.
    void throwFailure();

    void showCaption(const std::string& caption) override;
    void showStatus(const std::string& status) override;
    void resetStepBar(int maximum) override;
    void stepStepBar(int by) override;
    void resetOverallBar(int maximum) override;
    void stepOverallBar() override;

    QLabel* lblDisplay;
    QProgressBar* Bar1;
    QProgressBar* Bar2;
    QTimer* Timer1;

    // Escape and the window's close do nothing while the close runs.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void closeEnded();
    void Timer1Timer();

    ShiftCloseServices& services_;
    bool& armed_;
    std::optional<forecourt::pacing::Task<CloseOutcome>> closing_;
    std::optional<CloseOutcome> outcome_;
    std::exception_ptr failure_;  // of a close that threw
};

// F5's confirmed path: arms the close and shows its window modally over `parent`. Nothing when
// the window did not run the close.
std::optional<CloseOutcome> showShiftClose(ShiftCloseServices& services, bool& ShiftCloseArmed,
                                           QWidget* parent = nullptr);

}  // namespace qem::till::shift::close
