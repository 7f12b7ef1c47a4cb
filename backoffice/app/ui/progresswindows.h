#pragma once
// The progress windows long jobs share: TfrmProgbar and TProgBar live as long as the program and
// show a job's progress through ui::WorkProgress; TfrmProgress is made by the job that shows it.

#include "platform/ui/workprogress.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace qem::backoffice::app {

// A bar stepped once per row; the job's caption becomes the window's.
class TfrmProgbar final : public QDialog, public ui::WorkProgress {
    Q_OBJECT

public:
    explicit TfrmProgbar(QWidget* parent = nullptr);

    void begin(std::string_view caption, int steps) override;
    void step(std::string_view item = {}) override;

    QProgressBar* pbar;
};

// A message over a bar of 0 to 100 per cent.
class TProgBar final : public QDialog, public ui::WorkProgress {
    Q_OBJECT

public:
    explicit TProgBar(QWidget* parent = nullptr);

    void begin(std::string_view caption, int steps) override;
    void step(std::string_view item = {}) override;

    QLabel* lblMessage;
    QProgressBar* Bar1;

private:
    int steps_ = 0;
    int done_ = 0;
};

// Two lines of message over a bar of five steps.
class TfrmProgress final : public QDialog {
    Q_OBJECT

public:
    explicit TfrmProgress(QWidget* parent = nullptr);

    QLabel* lblMessage;
    QLabel* lblMessage1;
    QProgressBar* Bar1;
};

}  // namespace qem::backoffice::app
