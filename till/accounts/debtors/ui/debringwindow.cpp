/*
 * Connects the widgets of the ring-off dialog to a DebtorRingOff, which makes the decisions, and
 * copies its answers back into them. A caller runs fillFrom before showing the window, because the
 * show event looks up whatever account number is in the field by then. The Enter handlers of the
 * account, registration and attendant fields offer a search when the field is empty and go on
 * through FieldEvents::moveOn, which first asks the field's exit handler whether focus may leave.
 * OK gathers the typed texts and hands them to the ring-off together.
 */
#include "till/accounts/debtors/ui/debringwindow.h"

#include "common/widgets/uppercase.h"
#include "tables/fieldnames.h"
#include "till/accounts/debtors/accountlists.h"
#include "till/accounts/debtors/accountview.h"
#include "till/accounts/debtors/ui/fieldevents.h"
#include "till/accounts/debtors/ui/windowparts.h"
#include "till/accounts/debtors/ui/picklist.h"
#include "till/accounts/ui/attendantsearch.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qem::till::accounts::debtors {

// The order of creation matters: Qt's default focus chain follows it, and moveOn walks that chain.
// Moving a creation line therefore changes where Enter and Tab go, while moving a form row changes
// only the look. The window is the parent of fields_, so Qt frees it.
TfrmDebRing::TfrmDebRing(AccountDesk& desk, const accounts::Attendants& attendants, QWidget* parent)
    : QDialog(parent), ringOff_(desk), attendants_(attendants), fields_(new FieldEvents(*this))
{
    setObjectName(QStringLiteral("frmDebRing"));
    setWindowTitle(QStringLiteral("Debtor Ringoff"));
    setModal(true);
    edOutstanding = namedEdit("edOutstanding", this);
    edOutstanding->setEnabled(false);
    edOutstanding->setFocusPolicy(Qt::NoFocus);
    lblcard = namedLabel("lblcard", QStringLiteral("Card Number :"), this);
    edcard = namedEdit("edcard", this);
    edAccountNum = namedEdit("edAccountNum", this);
    lblaccname = namedLabel("lblaccname", {}, this);
    lbl3 = namedLabel("lbl3", QStringLiteral("Payment Type     : "), this);
    lst1 = new QListWidget(this);
    lst1->setObjectName(QStringLiteral("lst1"));
    // The row text is itself the tender: BitBtn2Click passes on the text of the current row, not
    // its index.
    for (const char* tender : DebtorRingOff::PaysAtTillTenders)
        lst1->addItem(QString::fromLatin1(tender));
    edRegistration = namedEdit("edRegistration", this);
    keepUpperCase(edRegistration);
    lblmonthod = namedLabel("lblmonthod", QStringLiteral("Month open OD"), this);
    lbllastod = namedLabel("lbllastod", QStringLiteral("Last Running Od"), this);
    edOdometer = namedEdit("edOdometer", this);
    edOrderNumber = namedEdit("edOrderNumber", this);
    edDriver = namedEdit("edDriver", this);
    edAttend = namedEdit("edAttend", this);
    lblbalance = namedLabel("lblbalance", {}, this);
    Label11 = namedLabel("Label11", {}, this);
    Label13 = namedLabel("Label13", {}, this);
    BitBtn2 = namedButton("BitBtn2", QStringLiteral("OK"), this);
    BitBtn1 = namedButton("BitBtn1", QStringLiteral("Cancel"), this, true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Amount Oustanding :"), edOutstanding);
    form->addRow(lblcard, edcard);
    form->addRow(QStringLiteral("Account Number :"), edAccountNum);
    form->addRow(QString(), lblaccname);
    form->addRow(lbl3, lst1);
    form->addRow(QStringLiteral("Registration :"), edRegistration);
    auto* odometers = new QHBoxLayout;
    odometers->addWidget(lblmonthod);
    odometers->addWidget(lbllastod);
    form->addRow(QString(), odometers);
    form->addRow(QStringLiteral("Odometer :"), edOdometer);
    form->addRow(QStringLiteral("Order number :"), edOrderNumber);
    form->addRow(QStringLiteral("Driver Name :"), edDriver);
    form->addRow(QStringLiteral("Attendant :"), edAttend);
    form->addRow(QStringLiteral("BO Total   :"), lblbalance);
    form->addRow(QStringLiteral("FC Total   :"), Label11);
    form->addRow(QStringLiteral("Account Total   :"), Label13);
    layOutWithButtons(*this, form, {BitBtn2, BitBtn1});
    showTenderList(false);

    fields_->onEnter(edAccountNum, [this] { edAccountNumEnter(); });
    fields_->onExit(edAccountNum, [this] { return edAccountNumExit(); });
    fields_->onExit(edcard, [this] { return edcardExit(); });
    fields_->onEnter(edRegistration, [this] { edRegistrationEnter(); });
    fields_->onExit(edRegistration, [this] { return edRegistrationExit(); });
    fields_->onExit(edOrderNumber, [this] { return ringOff_.edOrderNumberExit(fieldText(edOrderNumber)); });
    fields_->onEnter(edAttend, [this] { edAttendEnter(); });
    // A key press in the attendant field unlocks the account number that edcardExit made
    // read-only. Returning false lets the key go on to the field.
    fields_->onKey(edAttend, [this](const QKeyEvent&) {
        edAccountNum->setReadOnly(false);
        return false;
    });
    // These fields have no Enter work of their own, but moveOn still runs the exit checks of
    // edcard and edOrderNumber before focus goes on.
    fields_->enterMovesOn({edcard, lst1, edOdometer, edOrderNumber, edDriver});
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

// Sets texts only: the balances and the tender list wait for the lookup in FormActivate, which
// starts from the account number written here.
void TfrmDebRing::fillFrom(const core::sale::SaleTempLine& first)
{
    edAccountNum->setText(shownText(first.AccNum));
    lblaccname->setText(shownText(first.AccName));
    edRegistration->setText(shownText(first.RegNum));
    edOrderNumber->setText(shownText(first.OrderNum));
    edDriver->setText(shownText(first.DriverName));
    edOdometer->setText(shownText(first.OdoNum));
    edAttend->setText(shownText(first.Attendant));
    edOutstanding->setText(shownText(fixedAmount(ringOff_.saleTotal())));
}

// Qt also sends a show event when a minimised window is restored, so the lookup can run more than
// once in the life of one dialog.
void TfrmDebRing::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// Looks up the account number already in the field. A disabled account closes the window, a found
// one is fixed and the cashier starts at the registration, and otherwise the number is selected so
// that typing replaces it. The field is enabled first because an earlier activation may have
// disabled it.
void TfrmDebRing::FormActivate()
{
    const bool cards = ringOff_.cardsEnabled();
    lblcard->setVisible(cards);
    edcard->setVisible(cards);
    edAccountNum->setEnabled(true);
    const auto lookup = ringOff_.FormActivate(fieldText(edAccountNum));
    if (lookup == DebtorRingOff::Lookup::Disabled) {
        closeLater();
        return;
    }
    if (lookup == DebtorRingOff::Lookup::Found) {
        showAccount();
        edAccountNum->setEnabled(false);
        // Reads the number back from the field, so it has to follow showAccount, which writes the
        // number of the account found.
        showTenderList(DebtorRingOff::accountPaysAtTill(fieldText(edAccountNum)));
        edRegistration->setFocus();
        return;
    }
    edAccountNum->setFocus();
    edAccountNum->selectAll();
}

// With no account shown, the name and balances are cleared but the number stays as typed, so the
// cashier can correct it.
void TfrmDebRing::showAccount()
{
    const auto& shown = ringOff_.shown();
    lblaccname->setText(shown ? shownText(shown->name) : QString());
    lblbalance->setText(shown ? shownText(shown->boTotal) : QString());
    Label11->setText(shown ? shownText(shown->fcTotal) : QString());
    Label13->setText(shown ? shownText(shown->accountTotal) : QString());
    if (shown)
        edAccountNum->setText(shownText(shown->number));
}

// Showing the list selects its first row each time, so a tender is current without a click and an
// earlier choice is reset. Hiding it also takes it out of moveOn's path, which skips invisible
// widgets.
void TfrmDebRing::showTenderList(bool shown)
{
    lst1->setVisible(shown);
    lbl3->setVisible(shown);
    if (shown)
        lst1->setCurrentRow(0);
}

// The zero timer delays the reject until control is back in the event loop, so the show or key
// handler that asked for it finishes first.
void TfrmDebRing::closeLater()
{
    QTimer::singleShot(0, this, &QDialog::reject);
}

// Cancelling the search leaves the field empty, and the lookup then runs on an empty number. Only
// a found account moves on, which runs edAccountNumExit on the way.
void TfrmDebRing::edAccountNumEnter()
{
    if (edAccountNum->text().isEmpty()) {
        AccountPickList search(QStringLiteral("Debtor Search"), debtorSearchRows(), this);
        if (const auto chosen = search.pick())
            edAccountNum->setText(shownText(*chosen));
    }
    const auto lookup = ringOff_.edAccountNumEnter(fieldText(edAccountNum));
    showAccount();
    if (lookup == DebtorRingOff::Lookup::Disabled) {
        closeLater();
    } else if (lookup == DebtorRingOff::Lookup::Found) {
        fields_->moveOn(edAccountNum);
    } else {
        edAccountNum->setFocus();
        edAccountNum->selectAll();
    }
}

// Never holds the focus back; its work is to show or hide the tender list for the number being
// left. An empty number leaves the list as it is.
bool TfrmDebRing::edAccountNumExit()
{
    if (edAccountNum->text().isEmpty())
        return true;
    const bool paysAtTill = ringOff_.edAccountNumExit(fieldText(edAccountNum));
    showTenderList(paysAtTill);
    if (paysAtTill)
        lst1->setFocus();
    return true;
}

// Without a match the focus stays on the card field. A match fills in account, vehicle and driver,
// then locks the account number against typing until a key is pressed in the attendant field.
bool TfrmDebRing::edcardExit()
{
    if (!ringOff_.cardsEnabled())
        return true;
    const auto match = ringOff_.edcardExit(fieldText(edcard));
    if (!match)
        return false;
    edAccountNum->setText(shownText(match->accountNumber));
    lblaccname->setText(shownText(match->accountName));
    edRegistration->setText(shownText(match->registration));
    edDriver->setText(shownText(match->driver));
    edAccountNum->setReadOnly(true);
    return true;
}

void TfrmDebRing::edRegistrationEnter()
{
    if (edRegistration->text().isEmpty()) {
        AccountPickList search(QStringLiteral("Search Vehicles"), vehicleRows(fieldText(edAccountNum)), this);
        if (const auto chosen = search.pick()) {
            // The registration comes from the VechReg column of the chosen row, not from the
            // picked text. It is loaded before moveOn below runs the exit check.
            ringOff_.LoadVehicleForceOrder(search.rows().value(*search.chosenRow(), field::DebtVech::VechReg).asString());
            edRegistration->setText(shownText(*chosen));
        }
    }
    fields_->moveOn(edRegistration);
}

// Leaving is refused before anything is looked up. If an empty registration is allowed, or no
// odometers are found, the labels and driver keep their texts; otherwise the vehicle's driver
// replaces the one in the field.
bool TfrmDebRing::edRegistrationExit()
{
    const std::string registration = fieldText(edRegistration);
    if (!ringOff_.registrationMayBeLeft(registration))
        return false;
    if (registration.empty())
        return true;
    if (const auto odometers = ringOff_.ShowVehicleOdometers(registration)) {
        lblmonthod->setText(shownText(odometers->monthOpen));
        lbllastod->setText(shownText(odometers->lastRunning));
        edDriver->setText(shownText(odometers->driver));
    }
    return true;
}

void TfrmDebRing::edAttendEnter()
{
    if (edAttend->text().isEmpty()) {
        accounts::TfrmAttendantSearch search(attendants_, this);
        if (search.exec() == QDialog::Accepted && search.chosenText())
            edAttend->setText(shownText(*search.chosenText()));
    }
    // Moves on even when the search was cancelled, since the attendant field has no exit check.
    // The next tab stop in creation order is OK.
    fields_->moveOn(edAttend);
}

void TfrmDebRing::BitBtn2Click()
{
    // A hidden list still has a current row, so visibility decides whether a tender counts;
    // without the list the tender is an empty string.
    const QListWidgetItem* tender = lst1->isVisible() ? lst1->currentItem() : nullptr;
    // The values are matched to the members by position and are all strings, so a swapped pair
    // would still compile.
    const DebtorRingFields typed{fieldText(edAccountNum), fieldText(edRegistration),
                                 fieldText(edOdometer),   fieldText(edOrderNumber),
                                 fieldText(edDriver),     fieldText(edAttend),
                                 tender ? tender->text().toStdString() : std::string()};
    // A refusal keeps the window open with the texts intact. Focus moves to the registration only
    // if that is a field the ring-off will not let go.
    if (ringOff_.BitBtn2Click(typed))
        accept();
    else if (!ringOff_.registrationMayBeLeft(typed.registration))
        edRegistration->setFocus();
}

}  // namespace qem::till::accounts::debtors
