/*
 * Takes a payment from one of the firm's clients through a form that can be worked with Enter
 * alone. The client number is checked as its field is left, the record comes by typing or from a
 * search, and Enter on the amount goes straight to OK. The pay type and the way the record was
 * entered are passed to payment_ as they happen, while the texts are read when OK is pressed. OK
 * closes the window only when payment_ accepts them.
 */
#include "till/accounts/debtors/ui/firmpaywindow.h"

#include "tables/fieldnames.h"
#include "till/accounts/debtors/accountlists.h"
#include "till/accounts/debtors/ui/fieldevents.h"
#include "till/accounts/debtors/ui/paytypegrid.h"
#include "till/accounts/debtors/ui/picklist.h"
#include "till/accounts/debtors/ui/windowparts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace qem::till::accounts::debtors {

TUlmaqPay::TUlmaqPay(AccountDesk& desk, QWidget* parent)
    : QDialog(parent), payment_(desk), fields_(new FieldEvents(*this))
{
    setObjectName(QStringLiteral("UlmaqPay"));
    setWindowTitle(QStringLiteral("Ulmaq Debtor Payment"));
    setModal(true);
    edAccountNum = namedEdit("edAccountNum", this);
    edAccountNum->setMaxLength(6);
    Label3 = namedLabel("Label3", {}, this);
    edrek = namedEdit("edrek", this);
    DBGrid1 = payTypeGrid(payTypeRows(), this);
    edAmount = namedEdit("edAmount", this);
    BitBtn1 = namedButton("BitBtn1", QStringLiteral("OK"), this);
    BitBtn2 = namedButton("BitBtn2", QStringLiteral("Cancel"), this, true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Client Nu"), edAccountNum);
    form->addRow(QString(), Label3);
    form->addRow(QStringLiteral("Rek Nu"), edrek);
    form->addRow(DBGrid1);
    form->addRow(QStringLiteral("Amount Paid"), edAmount);
    layOutWithButtons(*this, form, {BitBtn1, BitBtn2});

    fields_->onEnter(edAccountNum, [this] { edAccountNumEnter(); });
    fields_->onExit(edAccountNum, [this] {
        // No client found means false, so the focus stays and Label3 keeps the name it had.
        const auto client = payment_.edAccountNumExit(fieldText(edAccountNum));
        if (client)
            Label3->setText(shownText(client->name));
        return client.has_value();
    });
    // Answering false lets the key go on into the field. Keys without text, such as the arrows, do
    // not count as typing.
    fields_->onKey(edrek, [this](const QKeyEvent& key) {
        if (!key.text().isEmpty())
            payment_.recordTyped();
        return false;
    });
    fields_->onEnter(edrek, [this] { edrekEnter(); });
    fields_->onEnter(DBGrid1, [this] {
        payment_.payTypeChosen(selectedPayType(*DBGrid1));
        fields_->moveOn(DBGrid1);
    });
    fields_->onEnter(edAmount, [this] {
        fields_->moveOn(edAmount);
        BitBtn1Click();
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TUlmaqPay::edAccountNumEnter()
{
    if (edAccountNum->text().isEmpty()) {
        // The order callback is fixed at false; this search offers no sort buttons.
        AccountPickList search(QStringLiteral("Ulmaq Search Payment"), firmClientRows([] { return false; }), this);
        if (const auto chosen = search.pick())
            edAccountNum->setText(shownText(*chosen));
    }
    if (!edAccountNum->text().isEmpty())
        fields_->moveOn(edAccountNum);
}

void TUlmaqPay::edrekEnter()
{
    // The focus moves before the search opens, so closing the search returns the cashier to the
    // field after this one. The record number is looked at only then, and the list opens if it is
    // still empty.
    fields_->moveOn(edrek);
    if (!edrek->text().isEmpty())
        return;
    AccountPickList search(QStringLiteral("Ulmaq Payment"), firmRecordRows(fieldText(edAccountNum)), this);
    if (const auto chosen = search.pick()) {
        edrek->setText(shownText(*chosen));
        payment_.recordChosen(search.rows().value(*search.chosenRow(), field::ZubRek::vechreg).asString());
    }
}

void TUlmaqPay::BitBtn1Click()
{
    if (payment_.BitBtn1Click({fieldText(edAccountNum), Label3->text().toStdString(), fieldText(edrek),
                               fieldText(edAmount)}))
        accept();
}

}  // namespace qem::till::accounts::debtors
