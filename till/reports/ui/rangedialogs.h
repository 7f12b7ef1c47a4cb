#pragma once
// The four range dialogs of the reports window. Each asks a range of numbers in "From :" and
// "To :"; OK takes what the fields show, Cancel (or closing the dialog) takes nothing. Enter in a
// field checks its number and moves on. The account, product and attendant dialogs start both
// fields on their table's first row, and key Up shows the next row's number, Down the previous
// one's; past the last or first row the account dialog says so, the others sound the error event.

#include "platform/db/fieldname.h"
#include "platform/ui/prompter.h"
#include "till/devices/soundevents.h"
#include "till/reports/rangebrowser.h"
#include "till/reports/reportrange.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qem::till::reports {

// What the dialogs need besides the range: the prompter for their messages, the sound of the
// error event and the active accounting period.
struct RangeDialogServices {
    ui::Prompter& prompter;
    devices::SoundEvents& sounds;
    std::function<int()> GetActivePeriod;
};

class TRangeDialog : public QDialog {
    Q_OBJECT

public:
    QLabel* Label2;  // "From :"
    QLabel* Label3;  // "To :"
    QLineEdit* edFrom;
    QLineEdit* edTo;
    QPushButton* BitBtn2;  // OK; null in a dialog without one
    QPushButton* BitBtn1;  // Cancel

    void done(int result) override;

protected:
    enum class Numbers { Whole, Floating };
    struct Browsing {
        const char* alias;
        std::string table;
        db::FieldName numberField;
        // Tells that the walk reached an end (true: the last row).
        std::function<void(bool atEnd)> atEdge;
    };

    TRangeDialog(ReportRange& range, ui::Prompter& prompter, const char* caption, Numbers numbers, bool okButton,
                 QWidget* parent);

    // Reads the table the fields browse; throws the engine's errors when it cannot be read.
    void browse(Browsing browsing);
    // A field's number, told and nothing when the text is no number.
    std::optional<double> numberIn(QLineEdit* field);
    // Whether Enter may leave the field: its text is a number.
    virtual bool checkField(QLineEdit* field) { return numberIn(field).has_value(); }
    // Writes the fields into the range and closes with OK; stays open when a field holds no number.
    virtual void takeFields();
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter in the last field shown once its number is checked: the attendant and shift dialogs
    // take the range on it.
    virtual void enterInLast() { focusNextChild(); }

    ReportRange& range_;
    ui::Prompter& prompter_;
    QFormLayout* form_;

private:
    void step(QLineEdit* field, bool forward);

    Numbers numbers_;
    std::unique_ptr<RangeBrowser> browser_;
    std::function<void(bool atEnd)> atEdge_;
};

// "Select Debtors for printing": accounts and the accounting period, 1 to 12 and round again.
class TfrmSelectDebtors final : public TRangeDialog {
    Q_OBJECT

public:
    TfrmSelectDebtors(ReportRange& range, const RangeDialogServices& services, QWidget* parent = nullptr);

    QSpinBox* edPeriod;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void takeFields() override;

private:
    std::function<int()> activePeriod_;
};

// "Select Sundries for printing": product numbers of the till's stock table.
class TfrmSelectSundries final : public TRangeDialog {
    Q_OBJECT

public:
    TfrmSelectSundries(ReportRange& range, const RangeDialogServices& services, const std::string& stockTable,
                       QWidget* parent = nullptr);
};

// "Select Attendants for printing": attendant numbers; no OK button, Enter in "To :" takes the range.
class TfrmSelectAttendant final : public TRangeDialog {
    Q_OBJECT

public:
    TfrmSelectAttendant(ReportRange& range, const RangeDialogServices& services, QWidget* parent = nullptr);

protected:
    void enterInLast() override { takeFields(); }
};

// "Select Shits": shift numbers, the range starting at 0 to 0; an empty field keeps its bound. With
// oneShift, "Shift Nu" alone asks a single shift, which shiftTyped() then gives as typed. Enter in
// the last field is OK.
class TfrmSelectShift final : public TRangeDialog {
    Q_OBJECT

public:
    TfrmSelectShift(ReportRange& range, const RangeDialogServices& services, bool oneShift, QWidget* parent = nullptr);

    std::string shiftTyped() const;

protected:
    bool checkField(QLineEdit* field) override;
    void takeFields() override;
    void enterInLast() override { takeFields(); }

private:
    bool oneShift_;
};

}  // namespace qem::till::reports
