/*
 * Rings off the current sale for the firm, with the pay type chosen first and the client, vehicle
 * and tender after it. Each show calls FormActivate before it reads the outstanding amount, then
 * puts the focus on the grid; Enter carries the cashier along the tab order set in the
 * constructor. The pay type decides whether the tendered field is filled in and locked or left for
 * typing. ringOff_ holds the rules for leaving a field and for whether OK may close the window.
 */
#include "till/accounts/debtors/ui/firmringwindow.h"

#include "common/widgets/uppercase.h"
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

TfrmRingOffUlmaq::TfrmRingOffUlmaq(AccountDesk& desk, QWidget* parent)
    : QDialog(parent), ringOff_(desk), fields_(new FieldEvents(*this))
{
    setObjectName(QStringLiteral("frmRingOffUlmaq"));
    setWindowTitle(QStringLiteral("Ulmaq Ring Off Screen"));
    setModal(true);
    DBGrid1 = payTypeGrid(payTypeRows(static_cast<int>(FirmRingOff::Headings.size())), this);
    edAccountNum = namedEdit("edAccountNum", this);
    edAccountNum->setMaxLength(6);
    keepUpperCase(edAccountNum);
    Label3 = namedLabel("Label3", {}, this);
    Edit3 = namedEdit("Edit3", this);
    Edit4 = namedEdit("Edit4", this);
    Edit5 = namedEdit("Edit5", this);
    edrek = namedEdit("edrek", this);
    edoutstanding = namedEdit("edoutstanding", this);
    // Outstanding and change are shown, not typed. With no focus policy they are passed over by
    // Tab and by moveOn.
    edoutstanding->setReadOnly(true);
    edoutstanding->setFocusPolicy(Qt::NoFocus);
    edtenderd = namedEdit("edtenderd", this);
    edchange = namedEdit("edchange", this);
    edchange->setReadOnly(true);
    edchange->setFocusPolicy(Qt::NoFocus);
    BitBtn1 = namedButton("BitBtn1", QStringLiteral("OK"), this);
    BitBtn2 = namedButton("BitBtn2", QStringLiteral("&Close"), this, true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Client  Nu"), edAccountNum);
    form->addRow(QString(), Label3);
    form->addRow(QStringLiteral("Account Nu"), edrek);
    form->addRow(QStringLiteral("Vehicle Reg."), Edit3);
    form->addRow(QStringLiteral("Odo Meter"), Edit5);
    form->addRow(QStringLiteral("Order Nu."), Edit4);
    form->addRow(QStringLiteral("Outstanding"), edoutstanding);
    form->addRow(QStringLiteral("Tendered"), edtenderd);
    form->addRow(QStringLiteral("Change"), edchange);
    auto* sides = new QHBoxLayout;
    sides->addWidget(DBGrid1);
    sides->addLayout(form);
    layOutWithButtons(*this, sides, {BitBtn1, BitBtn2});
    // moveOn follows this chain, so it sets the path of Enter. Left to the order of creation,
    // Enter in the client number would lead to Edit3 and reach the record number only after Edit5.
    setTabOrder(DBGrid1, edAccountNum);
    setTabOrder(edAccountNum, edrek);
    setTabOrder(edrek, Edit3);
    setTabOrder(Edit3, Edit5);
    setTabOrder(Edit5, Edit4);
    setTabOrder(Edit4, edtenderd);
    setTabOrder(edtenderd, BitBtn1);

    fields_->onEnter(DBGrid1, [this] { DBGrid1Enter(); });
    fields_->onKey(edAccountNum, [this](const QKeyEvent& key) {
        if (key.text() != QStringLiteral("+") || !edAccountNum->text().isEmpty())
            return false;
        // The text goes in before the focus moves, because leaving the field runs edAccountNumExit
        // on it. The jump to Edit3 skips the record number, and answering true keeps the plus sign
        // itself out of the text.
        edAccountNum->setText(shownText(*FirmRingOff::clientShortcut("+")));
        Edit3->setFocus();
        return true;
    });
    fields_->onEnter(edAccountNum, [this] { edAccountNumEnter(); });
    fields_->onExit(edAccountNum, [this] { return edAccountNumExit(); });
    fields_->onKey(edrek, [this](const QKeyEvent& key) {
        if (!key.text().isEmpty())
            ringOff_.recordTyped();
        return false;
    });
    fields_->onEnter(edrek, [this] { edrekEnter(); });
    fields_->enterMovesOn({Edit3, Edit5});
    fields_->onEnter(Edit4, [this] {
        BitBtn1->setDefault(true);
        fields_->moveOn(Edit4);
    });
    fields_->onKey(edtenderd, [this](const QKeyEvent& key) {
        if (key.text() != QStringLiteral("+") || !edtenderd->text().isEmpty())
            return false;
        // Only the amount is filled in here; the change is worked out when Enter runs
        // edtenderdEnter.
        edtenderd->setText(shownText(*ringOff_.tenderedShortcut("+")));
        return true;
    });
    fields_->onEnter(edtenderd, [this] { edtenderdEnter(); });
    fields_->onExit(edtenderd, [this] { return ringOff_.tenderedMayBeLeft(fieldText(edtenderd)); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmRingOffUlmaq::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ringOff_.FormActivate();
    edoutstanding->setText(shownText(ringOff_.outstanding()));
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 0));
    DBGrid1->setFocus();
}

void TfrmRingOffUlmaq::DBGrid1Enter()
{
    // For a pay type that takes the whole total, an outstanding 442.60 becomes the tendered amount
    // and the change is 0. The field is then read-only and takes no focus, so Enter in Edit4 goes
    // on to OK. Any other pay type opens the field again for typing.
    const bool total = FirmRingOff::tenderIsTheTotal(selectedPayType(*DBGrid1));
    if (total) {
        edtenderd->setText(edoutstanding->text());
        edchange->setText(QStringLiteral("0"));
        ringOff_.tenderTaken();
    }
    edtenderd->setReadOnly(total);
    edtenderd->setFocusPolicy(total ? Qt::NoFocus : Qt::StrongFocus);
    fields_->moveOn(DBGrid1);
}

void TfrmRingOffUlmaq::edAccountNumEnter()
{
    if (edAccountNum->text().isEmpty()) {
        // Both lambdas share this flag by reference, so it is declared before the search and
        // outlives it. A sort button sets it and the reloaded rows read it.
        bool alphabetical = false;
        AccountPickList search(QStringLiteral("Ulmaq Search"), firmClientRows([&alphabetical] { return alphabetical; }), this);
        search.offerSortOrders([&alphabetical](bool byName) { alphabetical = byName; });
        if (const auto chosen = search.pick())
            edAccountNum->setText(shownText(*chosen));
    }
    if (!edAccountNum->text().isEmpty())
        fields_->moveOn(edAccountNum);
}

bool TfrmRingOffUlmaq::edAccountNumExit()
{
    const auto client = ringOff_.edAccountNumExit(fieldText(edAccountNum));
    if (client)
        Label3->setText(shownText(client->name));
    return client.has_value();
}

void TfrmRingOffUlmaq::edrekEnter()
{
    // Leaves first, so the search closes onto the next field; the two texts are then weighed
    // together to see if a list is wanted.
    fields_->moveOn(edrek);
    if (!FirmRingOff::recordSearchWanted(fieldText(edAccountNum), fieldText(edrek)))
        return;
    AccountPickList search(QStringLiteral("Ulmaq"), firmRecordRows(fieldText(edAccountNum)), this);
    if (const auto chosen = search.pick()) {
        edrek->setText(shownText(*chosen));
        ringOff_.recordChosen(search.rows().value(*search.chosenRow(), field::ZubRek::vechreg).asString());
    }
}

void TfrmRingOffUlmaq::edtenderdEnter()
{
    if (edtenderd->text().isEmpty())
        return;
    // No value means the amount was refused: it is cleared and the focus kept for another try. An
    // empty field is not asked about at all, so Enter there goes nowhere.
    if (const auto change = ringOff_.edtenderdEnter(fieldText(edtenderd))) {
        edchange->setText(shownText(*change));
        fields_->moveOn(edtenderd);
    } else {
        edtenderd->clear();
        edtenderd->setFocus();
    }
}

void TfrmRingOffUlmaq::BitBtn1Click()
{
    if (ringOff_.BitBtn1Click({fieldText(edAccountNum), Label3->text().toStdString(), fieldText(Edit3),
                               fieldText(Edit4), fieldText(Edit5), fieldText(edrek), fieldText(edtenderd),
                               selectedPayType(*DBGrid1)}))
        accept();
}

}  // namespace qem::till::accounts::debtors
