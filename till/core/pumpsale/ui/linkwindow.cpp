/*
 * Links a stock item to an attendant using two dialogs. Enter in the attendant field opens the
 * search, and the attendant picked there is kept in attendant_, with the field showing only the
 * name. Enter in the code field then looks the item up and writes the link for that attendant. The
 * number stored comes from attendant_ and never from the text on screen, so the attendant has to
 * be chosen before the code is entered.
 */
#include "till/core/pumpsale/ui/linkwindow.h"

#include "common/widgets/rowpicker.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qem::till::core::pumpsale {

namespace {

// Casts without checking, so the event must already be known to be a key press.
bool isEnterKey(const QEvent* event)
{
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The default search. The result of exec() is not needed: cancelling leaves chosen() empty. It is
// returned by value, so the choice is copied before the dialog is destroyed.
std::optional<AttendantChoice> searchAttendant(QWidget* parent)
{
    TfrmLAttSearch search(parent);
    search.exec();
    return search.chosen();
}

}  // namespace

TfrmLAttSearch::TfrmLAttSearch(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Search Attendants"));
    setModal(true);
    DBGrid1 = new QTableWidget(0, 2, this);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Att Nu"), QStringLiteral("AttendantName")});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    makeRowPicker(DBGrid1);
    DBGrid1->installEventFilter(this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1);
    layout->addWidget(btnCancel);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    try {
        choices_ = attendantChoices();
    } catch (const std::exception&) {
        // An unreadable Attend table lists nobody; the link window then links nothing.
    }
    // Grid rows and choices_ share the same order, and the event filter uses the row as an index
    // into choices_. Sorting the grid alone would pick the wrong attendant.
    DBGrid1->setRowCount(static_cast<int>(choices_.size()));
    for (int row = 0; row < DBGrid1->rowCount(); ++row) {
        const auto& choice = choices_[static_cast<std::size_t>(row)];
        DBGrid1->setItem(row, 0, new QTableWidgetItem(QString::number(choice.number)));
        DBGrid1->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(choice.name)));
    }
    DBGrid1->setCurrentCell(choices_.empty() ? -1 : 0, 1);
}

bool TfrmLAttSearch::eventFilter(QObject* watched, QEvent* event)
{
    // A typed key takes the row (Enter and Escape included); moving keys, Tab and a lone Shift
    // or Ctrl leave the choice open.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tab produces text of its own, so it has to be excluded by name. The arrow keys have
        // empty text and pass through to the grid.
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!key->text().isEmpty() && !tab) {
            // With an empty list the row is -1; the key still closes the dialog, but chosen_ stays
            // empty.
            const int row = DBGrid1->currentRow();
            if (row >= 0)
                chosen_ = choices_[static_cast<std::size_t>(row)];
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// An empty `search` falls back to the built-in dialog; passing another one replaces it without
// opening a window. The argument is tested before it is moved from.
TfrmLink::TfrmLink(ui::Prompter& prompter, QWidget* parent, SearchAttendant search)
    : QDialog(parent), prompter_(prompter), search_(search ? std::move(search) : SearchAttendant(&searchAttendant))
{
    setWindowTitle(QStringLiteral("Link Sundry to Attendant"));
    setModal(true);
    edPump = new QLineEdit(this);
    edCode = new QLineEdit(this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setAutoDefault(false);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Attendant Number :"), edPump);
    fields->addRow(QStringLiteral("Plu Code :"), edCode);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(btnCancel);
    edPump->installEventFilter(this);
    edCode->installEventFilter(this);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmLink::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    // No key press reaches the attendant field itself. Enter searches, and any other key, Tab and
    // Escape included, just restores the chosen name, or an empty field when nobody is chosen.
    if (watched == edPump) {
        if (isEnterKey(event)) {
            attendantEnter();
        } else {
            edPump->setText(attendant_ ? QString::fromStdString(attendant_->name) : QString());
        }
        return true;
    }
    // Only Enter is taken here; other keys go on to the code field as normal typing.
    if (watched == edCode && isEnterKey(event)) {
        codeEnter();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmLink::attendantEnter()
{
    // The earlier choice is dropped first, so leaving the search without picking anyone also
    // clears the field.
    attendant_.reset();
    attendant_ = search_(this);
    edPump->setText(attendant_ ? QString::fromStdString(attendant_->name) : QString());
    edCode->setFocus();
}

// Works in a fixed order: find the item, require an attendant, write the link, close. An unknown
// code keeps the window open with the cursor in the field, so another can be typed.
void TfrmLink::codeEnter()
{
    const std::string code = edCode->text().toStdString();
    if (code.empty())
        return;
    std::optional<std::string> description;
    try {
        // For an unknown code FindStockItem shows the message itself and returns nothing. An
        // exception gets the same message here, so both cases continue with an empty description.
        description = FindStockItem(prompter_, code);
    } catch (const std::exception&) {
        prompter_.information("Plu Code not on file");
    }
    if (!description) {
        edCode->setFocus();
        return;
    }
    // Without an attendant there is no number to link to, so nothing is written and the window
    // stays open.
    if (!attendant_)
        return;
    try {
        // The result is not used: AddLink tells the cashier itself when the attendant is not on
        // file. The window closes after the attempt, whether or not a link was written.
        AddLink(prompter_, attendant_->number, code, *description);
    } catch (const std::exception& failure) {
        prompter_.error(std::string("The item could not be linked: ") + failure.what());
    }
    accept();
}

}  // namespace qem::till::core::pumpsale
