/*
 * Lets the user pick an attendant, see his figures and enter a drop. A change of name looks up the
 * balance and, on a match, moves the cursor to the amount box; leaving that box with text in it
 * hands the drop to AutoAttDrops. The result decides whether the figures are read again and where
 * the cursor goes next.
 */
#include "till/core/autosale/ui/autoattdropwindow.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qem::till::core::autosale {

namespace {

QLineEdit* displayBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    return box;
}

}  // namespace

TFrmAutoAttDrop::TFrmAutoAttDrop(AutoAttDrops& drops, QWidget* parent)
    : QDialog(parent),
      ComboBox1(new QComboBox(this)),
      Edit1(displayBox(this)),
      Edit2(displayBox(this)),
      Edit3(displayBox(this)),
      Edit4(new QLineEdit(this)),
      btnClose(new QPushButton("Close", this)),
      drops_(drops)
{
    setWindowTitle("Autosale Attendant Drops");
    ComboBox1->setEditable(true);
    for (const std::string& name : AutoAttDrops::names())
        ComboBox1->addItem(QString::fromStdString(name));
    // Qt selects the first item added to an empty box, so the choice is cleared here. This comes
    // before the connect below, so filling the box doesn't start a lookup.
    ComboBox1->setCurrentIndex(-1);
    auto* form = new QFormLayout;
    form->addRow("Attendant name", ComboBox1);
    form->addRow("Total Sales", Edit1);
    form->addRow("Total Drops", Edit2);
    form->addRow("Balance", Edit3);
    form->addRow("Current Drop Amount", Edit4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(btnClose);
    // A push button in a QDialog is otherwise pressed by Enter, which would close the dialog while
    // someone is typing.
    btnClose->setAutoDefault(false);
    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { ComboBox1Change(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    Edit4->installEventFilter(this);
}

void TFrmAutoAttDrop::ComboBox1Change()
{
    // The boxes stay enabled until ShowAttendantBalance finds a row with exactly this name and
    // disables them again.
    for (QLineEdit* box : {Edit1, Edit2, Edit3})
        box->setEnabled(true);
    ShowAttendantBalance();
}

void TFrmAutoAttDrop::ShowAttendantBalance()
{
    const auto balance = AutoAttDrops::ShowAttendantBalance(ComboBox1->currentText().toStdString());
    if (!balance)
        return;
    Edit1->setText(QString::fromStdString(balance->sales));
    Edit2->setText(QString::fromStdString(balance->drops));
    Edit3->setText(QString::fromStdString(balance->balance));
    for (QLineEdit* box : {Edit1, Edit2, Edit3})
        box->setEnabled(false);
    Edit4->setFocus();
}

bool TFrmAutoAttDrop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit4 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter adds nothing itself: it moves the focus on, and the FocusOut that follows adds
            // the drop. Returning true keeps the key from the dialog.
            focusNextChild();
            return true;
        }
    }
    // The event is still passed on afterwards, so the line edit does its own work on losing focus.
    if (watched == Edit4 && event->type() == QEvent::FocusOut && !Edit4->text().isEmpty())
        Edit4Exit();
    return QDialog::eventFilter(watched, event);
}

void TFrmAutoAttDrop::Edit4Exit()
{
    const std::string amount = Edit4->text().toStdString();
    switch (drops_.AddDrop(ComboBox1->currentText().toStdString(), amount)) {
    case AutoAttDrops::DropResult::Added:
        // Must come before the focus moves. ShowAttendantBalance puts the cursor back in Edit4 and
        // the next line takes it away, and that second FocusOut would add the drop again if the
        // text were still there.
        Edit4->clear();
        ShowAttendantBalance();
        ComboBox1->setFocus();
        break;
    case AutoAttDrops::DropResult::IncorrectAmount:
    case AutoAttDrops::DropResult::NotAllowed:
        Edit4->clear();
        Edit4->setFocus();
        break;
    // The amount stays in the box, so once the name is put right it is tried again when the box is
    // next left.
    case AutoAttDrops::DropResult::NoAttendant:
        break;
    }
}

}  // namespace qem::till::core::autosale
