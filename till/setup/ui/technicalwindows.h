#pragma once
// The technical menu's small windows: TfrmDateTime sets the computer's clock, TfrmMechTote the
// pumps' mechanical totaliser readings, TfrmDebug the trace switches of the settings file.

#include "till/setup/debugswitches.h"
#include "till/setup/mechtotes.h"
#include "till/setup/ui/setupservices.h"

#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

#include <array>
#include <map>
#include <string>

namespace qem::till::setup {

class TfrmDateTime final : public QDialog {
    Q_OBJECT

public:
    TfrmDateTime(SetupServices& services, QWidget* parent = nullptr);

    QDateEdit* DateTimePicker1;
    QTimeEdit* DateTimePicker2;
    QPushButton* BitBtn2;  // OK
    QPushButton* BitBtn1;  // Cancel

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BitBtn2Click();

    SetupServices& services_;
};

class TfrmMechTote final : public QDialog {
    Q_OBJECT

public:
    TfrmMechTote(SetupServices& services, QWidget* parent = nullptr);

    // The pump box and its up-down in one.
    QSpinBox* edPump;
    std::array<QLineEdit*, TotaliserHoses> edhose;
    QPushButton* BitBtn1;  // OK
    QPushButton* BitBtn2;  // Cancel

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPumpTotals();
    void SaveHoseTotals();

    SetupServices& services_;
};

class TfrmDebug final : public QDialog {
    Q_OBJECT

public:
    TfrmDebug(SetupServices& services, QWidget* parent = nullptr);

    // The controls by their names (chkDebugInfo, edTag, ...), and the groups by caption.
    QWidget* control(std::string_view name) const;
    QGroupBox* group(std::string_view caption) const;

private:
    void showDriverGroups(bool shown);

    SetupServices& services_;
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::map<std::string, QGroupBox*, std::less<>> groups_;
};

}  // namespace qem::till::setup
