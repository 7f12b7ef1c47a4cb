#pragma once
// TfrmClosingProgram: the minute's countdown of the idle close; Abort keeps the program running.

#include "backoffice/core/idleclose.h"

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace qem::backoffice::app {

class TfrmClosingProgram final : public QDialog {
    Q_OBJECT

public:
    // `endProgram` ends the program at once when the minute is up.
    TfrmClosingProgram(core::IdleClose& idle, std::function<void()> endProgram, QWidget* parent = nullptr);

    QLabel* lblclose;
    QProgressBar* ProgressBar1;
    QPushButton* BitBtn1;
    QTimer* Timer1;

public slots:
    void Timer1Timer();
    void BitBtn1Click();

    // Only Abort stops the countdown: Escape and the window frame do not.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showSecondsLeft();

    core::IdleClose& idle_;
    std::function<void()> endProgram_;
};

}  // namespace qem::backoffice::app
