#pragma once
// TfrmBackup "Shift End Backup Procedure": makes a backup set as soon as it is shown, telling each
// stage, step and file, and closes itself when the set is done; it cannot be closed meanwhile.

#include "till/setup/backupsets.h"
#include "till/setup/ui/setupservices.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <optional>

namespace qem::till::setup {

class TfrmBackup final : public QDialog, private BackupProgress {
    Q_OBJECT

public:
    TfrmBackup(SetupServices& services, QWidget* parent = nullptr);

    QLabel* lbl3;  // stage
    QLabel* lbl1;  // step
    QLabel* lbl2;  // file
    QProgressBar* pb1;
    QPushButton* btn1;

    // The backup this window made; nothing before it has run.
    const std::optional<BackupOutcome>& outcome() const { return outcome_; }

    void reject() override {}  // no closing while the backup runs

protected:
    void showEvent(QShowEvent* event) override;

private:
    void runBackup();
    void stage(std::string_view text) override;
    void action(std::string_view text) override;
    void begin(std::string_view caption, int steps) override;
    void step(std::string_view item) override;

    SetupServices& services_;
    std::optional<BackupOutcome> outcome_;
    bool started_ = false;
};

}  // namespace qem::till::setup
