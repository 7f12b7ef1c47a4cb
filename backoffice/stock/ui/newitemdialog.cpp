/*
 * Asks for an item number and a weighted tick in one modal dialog. The answer is kept in result_,
 * which only the OK handler fills, so an empty result_ tells the caller that the dialog was left
 * another way and the return value of exec is not needed. The number is handed on exactly as
 * typed, even when empty.
 */
#include "backoffice/stock/ui/newitemdialog.h"

#include "common/widgets/windowparts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qem::backoffice::stock {

using widgets::named;

Tnewplu::Tnewplu(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("newplu"));
    setModal(true);
    CheckBox1 = named(new QCheckBox(QStringLiteral("Weighted Item"), this), "CheckBox1");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Label2 = named(new QLabel(QStringLiteral("Please type in the first 6 (SIX) digets of the "), this), "Label2");
    Label3 = named(new QLabel(QStringLiteral("bar code number for product identification."), this), "Label3");
    btnOk = named(new QPushButton(QStringLiteral("OK"), this), "btnOk");
    btnCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "btnCancel");
    btnOk->setDefault(true);

    auto* number = new QFormLayout;
    number->addRow(QStringLiteral("Plu Number"), Edit1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CheckBox1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addLayout(number);
    layout->addLayout(buttons);

    const auto showHint = [this](bool weighted) {
        Label2->setVisible(weighted);
        Label3->setVisible(weighted);
    };
    // toggled fires only on a change and the box starts unticked, so the hint has to be hidden
    // once by hand.
    showHint(false);
    connect(CheckBox1, &QCheckBox::toggled, this, showHint);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        result_ = NewItemEntry{Edit1->text().toStdString(), CheckBox1->isChecked()};
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    Edit1->setFocus();
}

std::optional<NewItemEntry> askNewItemNumber(QWidget* parent)
{
    Tnewplu dialog(parent);
    dialog.exec();
    // result() refers into the dialog; the return by value copies it before the dialog is
    // destroyed.
    return dialog.result();
}

}  // namespace qem::backoffice::stock
