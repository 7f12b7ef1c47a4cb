/*
 * Lets the user pick the range a report covers, by typing the bounds or by stepping through a
 * table with the arrow keys. TRangeDialog holds the common part: its event filter handles Enter
 * and the arrows in the two fields, and takeFields checks the text, fills the caller's ReportRange
 * and closes the dialog. The derived dialogs choose the table to browse and the kind of number,
 * and add their own fields. The result is the shared range, with RangeChosen set before the dialog
 * is accepted and cleared when it is rejected.
 */
#include "till/reports/ui/rangedialogs.h"

#include "platform/text/convert.h"
#include "tables/fieldnames.h"
#include "till/reports/reportcolumns.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace qem::till::reports {
namespace {

constexpr int FirstPeriod = 1;
constexpr int LastPeriod = 12;

// Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter; both
// must work.
bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

QPushButton* button(const char* text, const char* name, QWidget* parent)
{
    auto* pushButton = new QPushButton(QString::fromLatin1(text), parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    // Enter belongs to the fields, never to a default button.
    pushButton->setAutoDefault(false);
    return pushButton;
}

// Sounds the error event at either end of the table.
std::function<void(bool)> soundAtEdges(devices::SoundEvents& sounds)
{
    // Holds the sound events by reference, so they must outlive the dialog. The flag for which end
    // was reached is ignored, as both ends sound the same.
    return [&sounds](bool) { sounds.SignalSoundEvent(devices::DoError); };
}

}  // namespace

// Without okButton, BitBtn2 stays null and has to be tested before use. The range and the prompter
// are held by reference and must outlive the dialog.
TRangeDialog::TRangeDialog(ReportRange& range, ui::Prompter& prompter, const char* caption, Numbers numbers,
                           bool okButton, QWidget* parent)
    : QDialog(parent),
      Label2(new QLabel(QStringLiteral("From :"), this)),
      Label3(new QLabel(QStringLiteral("To :"), this)),
      edFrom(new QLineEdit(this)),
      edTo(new QLineEdit(this)),
      BitBtn2(okButton ? button("OK", "BitBtn2", this) : nullptr),
      BitBtn1(button("Cancel", "BitBtn1", this)),
      range_(range),
      prompter_(prompter),
      form_(new QFormLayout),
      numbers_(numbers)
{
    setWindowTitle(QString::fromLatin1(caption));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    edFrom->setObjectName(QStringLiteral("edFrom"));
    edTo->setObjectName(QStringLiteral("edTo"));

    auto* selections = new QGroupBox(QStringLiteral("Selections"), this);
    selections->setLayout(form_);
    form_->addRow(Label2, edFrom);
    form_->addRow(Label3, edTo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    if (BitBtn2) {
        buttons->addWidget(BitBtn2);
        connect(BitBtn2, &QPushButton::clicked, this, [this] { takeFields(); });
    }
    buttons->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selections);
    layout->addLayout(buttons);

    // The filter sees a key before the field does, so Enter and the arrows can be taken over
    // without a field class of its own.
    edFrom->installEventFilter(this);
    edTo->installEventFilter(this);
}

// Cancel, Escape and the window's close button all end here with Rejected, so this one place
// clears a choice left over from an earlier report.
void TRangeDialog::done(int result)
{
    if (result == Rejected)
        range_.RangeChosen = false;
    QDialog::done(result);
}

void TRangeDialog::browse(Browsing browsing)
{
    // A dialog that does not call browse has no browser: its fields open blank and the arrow keys
    // keep their usual effect.
    browser_ = std::make_unique<RangeBrowser>(browsing.alias, browsing.table, browsing.numberField);
    atEdge_ = std::move(browsing.atEdge);
}

std::optional<double> TRangeDialog::numberIn(QLineEdit* field)
{
    const std::string text = field->text().toStdString();
    try {
        // With Whole, "12.5" is refused; with Floating it is taken. Either result is returned as a
        // double, the type of the range's bounds.
        return numbers_ == Numbers::Whole ? text::strToInt(text) : text::strToFloat(text);
    } catch (const text::ConvertError& error) {
        prompter_.error(error.what());
        // Puts the cursor back in the field at fault once the message is closed.
        field->setFocus();
        return std::nullopt;
    }
}

void TRangeDialog::takeFields()
{
    const auto from = numberIn(edFrom);
    // The second field is read when the first is good, so two bad fields give one message and not
    // two.
    const auto to = from ? numberIn(edTo) : std::nullopt;
    if (!to)
        return;
    // Reached when both bounds are valid, so a refused entry leaves the range's bounds as they
    // were.
    range_.RangeFrom = *from;
    range_.RangeTo = *to;
    range_.RangeChosen = true;
    accept();
}

void TRangeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // With an empty table there is no current record and the fields stay as they are. Otherwise
    // both bounds start at the same record, so accepting at once covers just that one.
    if (browser_ && browser_->current()) {
        const QString first = QString::fromStdString(plain(*browser_->current()));
        edFrom->setText(first);
        edTo->setText(first);
    }
    edFrom->setFocus();
}

bool TRangeDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    // Anything but a key press in one of the two fields goes to the base class. The cast gives
    // null for an object that is no line edit, and null matches neither field.
    if (event->type() != QEvent::KeyPress || (field != edFrom && field != edTo))
        return QDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (isEnter(key)) {
        // Enter in a field that fails its check leaves the focus where it is. A hidden To field,
        // as when one shift is asked for, makes From the last field.
        if (checkField(field)) {
            if (field == edTo || edTo->isHidden())
                enterInLast();
            else
                focusNextChild();
        }
        // The key is taken even when the check failed, so the dialog does not act on it as well.
        return true;
    }
    if (browser_ && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down)) {
        // Up moves forward to the next record and Down moves back.
        step(field, key.key() == Qt::Key_Up);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TRangeDialog::step(QLineEdit* field, bool forward)
{
    // Both fields share one browser and its position. Stepping in To goes on from where stepping
    // in From stopped, whatever text was typed in either.
    const RangeBrowser::Move move = forward ? browser_->next() : browser_->prior();
    if (move != RangeBrowser::Move::Moved) {
        if (atEdge_)
            atEdge_(move == RangeBrowser::Move::AtEnd);
        // At an end the field keeps its text; a dialog may have given no edge action, hence the
        // test above.
        return;
    }
    field->setText(QString::fromStdString(plain(*browser_->current())));
    // With the text selected, the next digit typed replaces the number instead of being added to
    // it.
    field->selectAll();
    field->setFocus();
}

TfrmSelectDebtors::TfrmSelectDebtors(ReportRange& range, const RangeDialogServices& services, QWidget* parent)
    : TRangeDialog(range, services.prompter, "Select Debtors for printing", Numbers::Whole, true, parent),
      edPeriod(new QSpinBox(this)),
      activePeriod_(services.GetActivePeriod)
{
    edPeriod->setObjectName(QStringLiteral("edPeriod"));
    edPeriod->setRange(FirstPeriod, LastPeriod);
    // Stepping up from 12 gives 1, and down from 1 gives 12.
    edPeriod->setWrapping(true);
    edPeriod->setValue(FirstPeriod);
    edPeriod->installEventFilter(this);
    form_->insertRow(0, QStringLiteral("Period :"), edPeriod);
    // The lambda takes the prompter itself and not the services struct, which need not live as
    // long as the dialog.
    ui::Prompter& prompter = services.prompter;
    browse({"PermData", "DebtMast", field::DebtMast::AccNum, [&prompter](bool atEnd) {
                prompter.information(atEnd ? "This is the END of this file ! " : "This is the START of this file ! ");
            }});
}

void TfrmSelectDebtors::showEvent(QShowEvent* event)
{
    // Set again at each showing, as the active period may have changed. A value outside the year
    // is brought to the nearest end: 0 becomes 1 and 13 becomes 12. The base class then puts the
    // focus in From, so the period is changed just by going back to it.
    edPeriod->setValue(std::clamp(activePeriod_(), FirstPeriod, LastPeriod));
    TRangeDialog::showEvent(event);
}

bool TfrmSelectDebtors::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the period only moves on.
    if (watched == edPeriod && event->type() == QEvent::KeyPress && isEnter(static_cast<const QKeyEvent&>(*event))) {
        focusNextChild();
        return true;
    }
    return TRangeDialog::eventFilter(watched, event);
}

void TfrmSelectDebtors::takeFields()
{
    // Stored before the bounds are checked, so the period stays changed even if a bound is then
    // refused.
    range_.RangePeriod = edPeriod->value();
    TRangeDialog::takeFields();
}

TfrmSelectSundries::TfrmSelectSundries(ReportRange& range, const RangeDialogServices& services,
                                       const std::string& stockTable, QWidget* parent)
    : TRangeDialog(range, services.prompter, "Select Sundries for printing", Numbers::Floating, true, parent)
{
    // The caller names the stock table, since its name depends on the till's settings.
    browse({"PermData", stockTable, field::Stock::Plunumber, soundAtEdges(services.sounds)});
}

// This dialog has no OK button, so Enter in the last field has to do its work.
TfrmSelectAttendant::TfrmSelectAttendant(ReportRange& range, const RangeDialogServices& services, QWidget* parent)
    : TRangeDialog(range, services.prompter, "Select Attendants for printing", Numbers::Whole, false, parent)
{
    browse({"PermData", "Attend", field::Attend::AttendantNo, soundAtEdges(services.sounds)});
}

TfrmSelectShift::TfrmSelectShift(ReportRange& range, const RangeDialogServices& services, bool oneShift,
                                 QWidget* parent)
    : TRangeDialog(range, services.prompter, "Select Shits", Numbers::Floating, true, parent), oneShift_(oneShift)
{
    // Cleared when the dialog is built, because takeFields keeps these values for a bound left
    // blank.
    range_.RangeFrom = 0;
    range_.RangeTo = 0;
    if (oneShift_) {
        Label2->setText(QStringLiteral("Shift Nu"));
        Label3->hide();
        // Hiding the field also changes what Enter does: the event filter asks whether To is
        // hidden to decide that From is the last field.
        edTo->hide();
    }
}

std::string TfrmSelectShift::shiftTyped() const
{
    // Returned as text and not as a number, so the report that asked can name exactly what was
    // typed when it refuses.
    return edFrom->text().toStdString();
}

bool TfrmSelectShift::checkField(QLineEdit* field)
{
    // A single shift is checked by the report that asked for it; an empty bound stays as it is.
    return oneShift_ || field->text().isEmpty() || numberIn(field).has_value();
}

void TfrmSelectShift::takeFields()
{
    // Starts from the bounds in the range, and a filled field replaces its own: "5" with To blank
    // gives 5 to 0. For a single shift both stay as they were, and the caller reads the number
    // through shiftTyped.
    std::optional<double> from = range_.RangeFrom;
    std::optional<double> to = range_.RangeTo;
    if (!oneShift_) {
        if (!edFrom->text().isEmpty())
            from = numberIn(edFrom);
        // To is read if From was good, so one message is shown at a time. A failed conversion
        // leaves its bound empty, which the next test catches before the range is touched.
        if (from && !edTo->text().isEmpty())
            to = numberIn(edTo);
        if (!from || !to)
            return;
    }
    range_.RangeFrom = *from;
    range_.RangeTo = *to;
    range_.RangeChosen = true;
    accept();
}

}  // namespace qem::till::reports
