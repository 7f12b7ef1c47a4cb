#pragma once
// TfrmAttendant "Attendant Update": the attendants and cashiers of `Attend`, with their names,
// password, enable switch, rights and tag, edited one at a time. A tag can be read at the till's
// enrolment pump; the window waits for it as a sink of the tag enrolment.

#include "domain/staff/rights.h"
#include "platform/ui/prompter.h"
#include "till/accounts/attendants.h"
#include "till/accounts/attendantupkeep.h"
#include "till/accounts/tagenrolment.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <functional>

namespace qem::till::accounts {

struct AttendantWindowServices {
    const core::settings::TillSettings& settings;
    ui::Prompter& prompter;
    const Attendants& attendants;  // for the number search
    TagEnrolment& enrolment;
    std::function<void()> errorSound;
    // Reads a tag at the pump; the tag comes back through the enrolment. Unset: no reader yet.
    std::function<void(int pump)> ReadPumpTag;
    tables::password::HashCost hashCost = tables::password::HashCost::interactive();
};

class TfrmAttendant final : public QDialog, private TagEnrolmentSink {
    Q_OBJECT

public:
    TfrmAttendant(AttendantWindowServices services, QWidget* parent = nullptr);

    QLineEdit* edAttNumber;
    QLineEdit* DBEdit1;  // AttendantName
    QLineEdit* DBEdit2;  // AttendantSurname
    QLineEdit* DBEdit3;  // Password: what is typed, never what is stored
    QLineEdit* DBEdit4;  // Description
    QLineEdit* DBEdit5;  // TagNumber
    QPushButton* btnShow;
    QPushButton* btnRead;
    QLabel* lblTagReading;
    QLabel* lblTagSystem;
    QGroupBox* GroupBox1;  // "Security :"
    QCheckBox* statusBox;  // "Enable/Disable"
    std::array<QCheckBox*, domain::staff::kRightCount> rightBoxes;
    QPushButton* BitBtn1;  // &Cancel
    QPushButton* btnLeft;
    QPushButton* btnRight;
    QPushButton* btnStock;  // New Attendant
    QPushButton* BitBtn2;   // &Delete

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeTag(const std::string& tag) override;
    void tagOfAttendant(const std::string& attendantNo) override;
    void tagNotChecked(const std::string& message) override;

    // `chosen`: the attendant was chosen by his number, so even the owner's rights may change.
    void showAttendant(bool chosen = false);
    bool numberKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void walk(bool forward);
    void deleteAttendant();
    void newAttendant();
    void storeTag();
    void storePassword();
    void btnShowClick();
    void btnReadClick();
    void searchNumber();

    AttendantWindowServices services_;
    AttendantUpkeep upkeep_;
};

}  // namespace qem::till::accounts
