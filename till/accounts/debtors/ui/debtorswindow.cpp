/*
 * Puts the account and vehicle held by a DebtorUpkeep on screen and sends edits back to it one
 * field at a time. There is no save button: Enter posts a text field, a tick box posts as it is
 * toggled, and a tag is posted by its own button. After a lookup, a step or a deletion,
 * showRecords rewrites the controls from the upkeep, so text typed but not posted is lost then.
 * The showing_ flag keeps that rewriting from being taken for the manager's own edits.
 */
#include "till/accounts/debtors/ui/debtorswindow.h"

#include "common/widgets/uppercase.h"
#include "platform/text/convert.h"
#include "till/accounts/debtors/accountlists.h"
#include "till/accounts/debtors/accountview.h"
#include "till/accounts/debtors/ui/fieldevents.h"
#include "till/accounts/debtors/ui/invoiceswindow.h"
#include "till/accounts/debtors/ui/paymentswindow.h"
#include "till/accounts/debtors/ui/picklist.h"
#include "till/accounts/debtors/ui/windowparts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace qem::till::accounts::debtors {

namespace {

// Without a focus policy a click on the arrow leaves the focus where it was, and
// FieldEvents::moveOn passes over the arrow on its way to the next field.
QToolButton* arrow(const char* name, Qt::ArrowType type, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(type);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QCheckBox* namedCheck(const char* name, const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Up and Down in the number and registration fields step through the rows (Up to the next).
int stepOfArrow(int key)
{
    if (key == Qt::Key_Up)
        return 1;
    if (key == Qt::Key_Down)
        return -1;
    // Zero stands for any other key, so callers can test the step itself: 1 and -1 both count as
    // true in their if.
    return 0;
}

// The modifiers are compared for equality, so Ctrl+D matches but Ctrl+Shift+D does not.
bool isDelete(const QKeyEvent& key) { return key.key() == Qt::Key_D && key.modifiers() == Qt::ControlModifier; }

}  // namespace

TfrmDebtors::TfrmDebtors(AccountDesk& desk, accounts::TagEnrolment& enrolment, QWidget* parent)
    : QDialog(parent), desk_(desk), upkeep_(desk, enrolment), fields_(new FieldEvents(*this))
{
    setObjectName(QStringLiteral("frmDebtors"));
    setWindowTitle(shownText(DebtorUpkeep::caption()));
    setModal(true);
    auto* accountGroup = new QGroupBox(this);
    auto* accountForm = new QFormLayout(accountGroup);
    // The two build methods create the arrows, tag buttons and tag fields that are connected
    // below, so they have to run before the connects. Building accounts, then vehicles, then the
    // bottom buttons also sets the order in which Tab and Enter go through the window.
    buildAccountFields(accountForm);
    auto* vehicleGroup = new QGroupBox(this);
    auto* vehicleForm = new QFormLayout(vehicleGroup);
    buildVehicleFields(vehicleForm);
    btnBack = namedButton("btnBack", QStringLiteral("&Back"), this);
    btnNext = namedButton("btnNext", QStringLiteral("&Next"), this);
    btnPayment = namedButton("btnPayment", QStringLiteral("&Payment"), this);
    btnInvoice = namedButton("btnInvoice", QStringLiteral("&Invoice"), this);
    btnCancel = namedButton("btnCancel", QStringLiteral("Cancel"), this, true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnBack, btnNext, btnPayment, btnInvoice})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(accountGroup);
    layout->addWidget(vehicleGroup);
    layout->addLayout(buttons);

    connect(btnBack, &QPushButton::clicked, this, [this] { moveAccount(-1); });
    connect(btnNext, &QPushButton::clicked, this, [this] { moveAccount(1); });
    // The upper arrow goes to the next account, the same direction as the Up key in stepOfArrow
    // and the Next button.
    connect(UpDown2Up, &QToolButton::clicked, this, [this] { moveAccount(1); });
    connect(UpDown2Down, &QToolButton::clicked, this, [this] { moveAccount(-1); });
    connect(UpDown1Up, &QToolButton::clicked, this, [this] { moveVehicle(1); });
    connect(UpDown1Down, &QToolButton::clicked, this, [this] { moveVehicle(-1); });
    connect(btnPayment, &QPushButton::clicked, this, [this] { openPayments(); });
    connect(btnInvoice, &QPushButton::clicked, this, [this] { openInvoice(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The repaint shows the upkeep's message at once; a tag that is read is shown through the
    // onTagRead callback set below.
    connect(btnReadDebtorTag, &QPushButton::clicked, this, [this] {
        upkeep_.readDebtorTag();
        showRecords();
    });
    connect(btnReadVehicleTag, &QPushButton::clicked, this, [this] {
        upkeep_.readVehicleTag();
        showRecords();
    });
    connect(btnPostDebtorTag, &QPushButton::clicked, this, [this] {
        upkeep_.postDebtorTag();
        showRecords();
    });
    connect(btnPostVehicleTag, &QPushButton::clicked, this, [this] {
        upkeep_.postVehicleTag();
        showRecords();
    });
    // The tag is copied at each edit because postDebtorTag takes no argument. Qt sends textEdited
    // for the user's typing but not for setText, so showRecords can write these fields without
    // feeding back.
    connect(DBEdit101, &QLineEdit::textEdited, this, [this](const QString& text) { upkeep_.accountTagField = text.toStdString(); });
    connect(DBEdit11, &QLineEdit::textEdited, this, [this](const QString& text) { upkeep_.vehicleTagField = text.toStdString(); });
    upkeep_.onTagRead([this] { showRecords(); });
}

// The form must already sit on its group box, since that box is taken from it as parent of the
// controls. Creation order is the order Enter follows.
void TfrmDebtors::buildAccountFields(QFormLayout* form)
{
    QWidget* group = form->parentWidget();
    edDebNum = namedEdit("edDebNum", group);
    UpDown2Up = arrow("UpDown2Up", Qt::UpArrow, group);
    UpDown2Down = arrow("UpDown2Down", Qt::DownArrow, group);
    auto* number = new QHBoxLayout;
    number->addWidget(edDebNum);
    number->addWidget(UpDown2Up);
    number->addWidget(UpDown2Down);
    form->addRow(QStringLiteral("Account Number :"), number);
    edDeposit = namedEdit("edDeposit", group);
    edAccName = namedEdit("edAccName", group);
    edPAdress1 = namedEdit("edPAdress1", group);
    edPAdress2 = namedEdit("edPAdress2", group);
    edPcode = namedEdit("edPcode", group);
    // Qt applies the limit to typing, pasting and setText alike, so a longer stored code is also
    // shown cut to this length.
    edPcode->setMaxLength(DebtorUpkeep::PcodeLength);
    edAccLimit = namedEdit("edAccLimit", group);
    cbForceOrder = namedCheck("cbForceOrder", QStringLiteral("Used forced order numbers on account "), group);
    cbDisable = namedCheck("cbDisable", QStringLiteral("Disable Account"), group);
    DBEdit101 = namedEdit("DBEdit101", group);
    lblMessage = namedLabel("lblMessage", {}, group);
    btnReadDebtorTag = namedButton("btnReadDebtorTag", QStringLiteral("Read Debtor Tag"), group);
    btnPostDebtorTag = namedButton("btnPostDebtorTag", QStringLiteral("Post Debtor TagNumber"), group);
    form->addRow(QStringLiteral("Deposit :"), edDeposit);
    form->addRow(QStringLiteral("Name :"), edAccName);
    form->addRow(QStringLiteral("Address :"), edPAdress1);
    form->addRow(QString(), edPAdress2);
    form->addRow(QStringLiteral("Code :"), edPcode);
    form->addRow(QStringLiteral("Account Limit :"), edAccLimit);
    form->addRow(cbForceOrder);
    form->addRow(cbDisable);
    form->addRow(QStringLiteral("Tag/Card Nu:"), DBEdit101);
    form->addRow(lblMessage);
    auto* tags = new QHBoxLayout;
    tags->addWidget(btnReadDebtorTag);
    tags->addWidget(btnPostDebtorTag);
    form->addRow(tags);

    // This handler sees a key before the field does, so the arrows, Ctrl+D and the question mark
    // never reach the line edit.
    fields_->onKey(edDebNum, [this](const QKeyEvent& key) { return numberKey(key); });
    fields_->onEnter(edDebNum, [this] {
        // An empty number is ignored and the focus stays.
        const std::string number = fieldText(edDebNum);
        if (number.empty())
            return;
        // The upkeep may have changed its records whatever the answer, so they are shown before
        // the focus is decided. Refused and Unchanged keep the manager on the number; any other
        // answer goes on to the deposit, the next tab stop.
        const auto entry = upkeep_.edDebNumEnter(number);
        showRecords();
        if (entry == DebtorUpkeep::Entry::Refused || entry == DebtorUpkeep::Entry::Unchanged)
            edDebNum->setFocus();
        else
            fields_->moveOn(edDebNum);
    });
    // The lambda copies the field pointer because the loop variable is gone by the time Enter is
    // pressed. These fields have no exit check, so leaving one by Tab or mouse posts nothing.
    for (QLineEdit* field : {edDeposit, edAccName, edPAdress1, edPAdress2, edPcode, edAccLimit})
        fields_->onEnter(field, [this, field] {
            postAccountField(field);
            fields_->moveOn(field);
        });
    // Enter in the tag field only moves on; posting the tag is left to its button.
    fields_->enterMovesOn({DBEdit101});
    // Qt sends toggled for setChecked too. Stepping from a ticked account to an unticked one would
    // post to the new account just for showing it, were it not for the showing_ test.
    connect(cbForceOrder, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_)
            upkeep_.postAccount([on](row::DebtMast& d) { d.ForceOrder = on; });
    });
    connect(cbDisable, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_)
            upkeep_.postAccount([on](row::DebtMast& d) { d.Disable = on; });
    });
}

// Built like the account fields, with the same rules for parent, creation order and the showing_
// test.
void TfrmDebtors::buildVehicleFields(QFormLayout* form)
{
    QWidget* group = form->parentWidget();
    edRegistration = namedEdit("edRegistration", group);
    keepUpperCase(edRegistration);
    UpDown1Up = arrow("UpDown1Up", Qt::UpArrow, group);
    UpDown1Down = arrow("UpDown1Down", Qt::DownArrow, group);
    auto* registration = new QHBoxLayout;
    registration->addWidget(edRegistration);
    registration->addWidget(UpDown1Up);
    registration->addWidget(UpDown1Down);
    form->addRow(QStringLiteral("Registration :"), registration);
    edDriver = namedEdit("edDriver", group);
    edStardOd = namedEdit("edStardOd", group);
    edRunningOd = namedEdit("edRunningOd", group);
    cbVehicleForceOrder = namedCheck("cbVehicleForceOrder", QStringLiteral("Forced order Numbers"), group);
    DBEdit11 = namedEdit("DBEdit11", group);
    lblMessage1 = namedLabel("lblMessage1", {}, group);
    btnReadVehicleTag = namedButton("btnReadVehicleTag", QStringLiteral("Read Vechile Tag"), group);
    btnPostVehicleTag = namedButton("btnPostVehicleTag", QStringLiteral("Post Vechile Tag Number"), group);
    form->addRow(QStringLiteral("Driver :"), edDriver);
    form->addRow(QStringLiteral("Start Od :"), edStardOd);
    form->addRow(QStringLiteral("Odometer :"), edRunningOd);
    form->addRow(cbVehicleForceOrder);
    form->addRow(QStringLiteral("Tag/Card Nu:"), DBEdit11);
    form->addRow(lblMessage1);
    auto* tags = new QHBoxLayout;
    tags->addWidget(btnReadVehicleTag);
    tags->addWidget(btnPostVehicleTag);
    form->addRow(tags);

    fields_->onKey(edRegistration, [this](const QKeyEvent& key) { return registrationKey(key); });
    fields_->onEnter(edRegistration, [this] {
        // Enter does nothing until both an account number and a registration are present.
        if (edDebNum->text().isEmpty() || edRegistration->text().isEmpty())
            return;
        const auto entry = upkeep_.edRegistrationEnter(fieldText(edRegistration));
        showRecords();
        if (entry == DebtorUpkeep::Entry::Refused || entry == DebtorUpkeep::Entry::Unchanged)
            edRegistration->setFocus();
        else
            fields_->moveOn(edRegistration);
    });
    // As with the account, each field is posted by Enter alone and the focus then goes to the next
    // tab stop.
    for (QLineEdit* field : {edDriver, edStardOd, edRunningOd})
        fields_->onEnter(field, [this, field] {
            postVehicleField(field);
            fields_->moveOn(field);
        });
    fields_->enterMovesOn({DBEdit11});
    connect(cbVehicleForceOrder, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_)
            upkeep_.postVehicle([on](row::DebtVech& v) { v.ForceOrder = on; });
    });
}

// FormActivate has to come first so that showRecords displays the records it leaves in the upkeep.
// The selected number lets the manager type a new one straight over it.
void TfrmDebtors::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    upkeep_.FormActivate();
    showRecords();
    edDebNum->setFocus();
    edDebNum->selectAll();
}

// The flag must be up before the first setChecked and down after the last. An early return added
// between them would leave it up, and the tick boxes would stop posting.
void TfrmDebtors::showRecords()
{
    showing_ = true;
    const auto& account = upkeep_.account();
    edDebNum->setText(shownText(upkeep_.accountNumberText()));
    // No account leaves the field blank, while an account without a deposit shows the default
    // Currency as an amount. The limit below follows the same rule.
    edDeposit->setText(account ? shownText(fixedAmount(account->Deposit.value_or(text::Currency()))) : QString());
    edAccName->setText(account ? shownText(account->AccName) : QString());
    edPAdress1->setText(account ? shownText(account->PAdress1) : QString());
    edPAdress2->setText(account ? shownText(account->PAdress2) : QString());
    edPcode->setText(account ? shownText(account->Pcode) : QString());
    edAccLimit->setText(account ? shownText(fixedAmount(account->AccLimit.value_or(text::Currency()))) : QString());
    // No account and an account with no value stored both show as unticked.
    cbForceOrder->setChecked(account && account->ForceOrder.value_or(false));
    cbDisable->setChecked(account && account->Disable.value_or(false));
    // The tag text comes from the upkeep's own field rather than the account record, so a tag
    // typed but not yet posted survives a repaint.
    DBEdit101->setText(shownText(upkeep_.accountTagField));
    lblMessage->setText(shownText(upkeep_.lblMessage()));
    const auto& vehicle = upkeep_.vehicle();
    // Without a vehicle the field shows 0 rather than nothing, so the empty test in the Enter
    // handler does not stop it and Enter passes "0" to the upkeep.
    edRegistration->setText(vehicle ? shownText(vehicle->VechReg) : QStringLiteral("0"));
    edDriver->setText(vehicle ? shownText(vehicle->Driver) : QString());
    edStardOd->setText(vehicle ? shownText(vehicle->StardOd) : QString());
    edRunningOd->setText(vehicle ? shownText(vehicle->RunningOd) : QString());
    cbVehicleForceOrder->setChecked(vehicle && vehicle->ForceOrder.value_or(false));
    DBEdit11->setText(shownText(upkeep_.vehicleTagField));
    lblMessage1->setText(shownText(upkeep_.lblMessage1()));
    showing_ = false;
}

// True means the key has been used and is kept from the field. Up, for example, gives step 1,
// moves to the next account and returns true; a digit falls through to false and is typed.
bool TfrmDebtors::numberKey(const QKeyEvent& key)
{
    if (const int step = stepOfArrow(key.key())) {
        moveAccount(step);
        return true;
    }
    if (isDelete(key)) {
        // The controls are repainted only if the account was deleted, but the key is used up
        // either way.
        if (upkeep_.deleteAccount())
            showRecords();
        return true;
    }
    // The chosen number is only written into the field; Enter is still needed to look it up. A
    // cancelled search leaves the old number.
    if (key.text() == QStringLiteral("?")) {
        AccountPickList search(QStringLiteral("Search "), debtorListRows(), this);
        search.chooseOnAnyKey();
        if (const auto chosen = search.pick())
            edDebNum->setText(shownText(*chosen));
        return true;
    }
    return false;
}

// Handles keys as numberKey does, but for vehicles and without a search.
bool TfrmDebtors::registrationKey(const QKeyEvent& key)
{
    if (const int step = stepOfArrow(key.key())) {
        moveVehicle(step);
        return true;
    }
    if (isDelete(key)) {
        if (upkeep_.deleteVehicle())
            showRecords();
        return true;
    }
    return false;
}

// Focus goes back to the number because the Back and Next buttons can take it when clicked.
void TfrmDebtors::moveAccount(int step)
{
    upkeep_.moveAccount(step);
    showRecords();
    edDebNum->setFocus();
    edDebNum->selectAll();
}

// Leaves the focus alone: a key press comes from the registration field already, and the arrow
// buttons do not take focus.
void TfrmDebtors::moveVehicle(int step)
{
    upkeep_.moveVehicle(step);
    showRecords();
}

void TfrmDebtors::postAccountField(QLineEdit* field)
{
    const std::string text = fieldText(field);
    // Only the deposit and the limit are parsed as money. Text that fails there brings up the
    // message and posts nothing, while the same text in the name field skips the test and is
    // posted as it stands. Past the return, amount is therefore set whenever a money branch reads
    // it.
    const bool money = field == edDeposit || field == edAccLimit;
    const auto amount = money ? text::tryStrToCurr(text) : std::nullopt;
    if (money && !amount) {
        desk_.prompter.information(DebtorUpkeep::PostFailedMessage);
        return;
    }
    // The callback changes one column, picked by field. The last branch takes any field not named
    // above it, so a field added to the Enter loop needs its own branch or it would be written to
    // Pcode. It captures locals by reference and has to run before this method returns.
    upkeep_.postAccount([&](row::DebtMast& d) {
        if (field == edDeposit)
            d.Deposit = *amount;
        else if (field == edAccLimit)
            d.AccLimit = *amount;
        else if (field == edAccName)
            d.AccName = text;
        else if (field == edPAdress1)
            d.PAdress1 = text;
        else if (field == edPAdress2)
            d.PAdress2 = text;
        else
            d.Pcode = text;
    });
}

// The odometer readings are posted as text, with no number check here. The last branch stands for
// edRunningOd and would catch any field added without a branch.
void TfrmDebtors::postVehicleField(QLineEdit* field)
{
    const std::string text = fieldText(field);
    upkeep_.postVehicle([&](row::DebtVech& v) {
        if (field == edDriver)
            v.Driver = text;
        else if (field == edStardOd)
            v.StardOd = text;
        else
            v.RunningOd = text;
    });
}

void TfrmDebtors::openPayments()
{
    // The payment window is given the desk but not the account on screen.
    TfrmPayments payments(desk_, this);
    payments.exec();
}

void TfrmDebtors::openInvoice()
{
    // The invoice starts from the account on screen; with none, its name is empty.
    const auto& account = upkeep_.account();
    TfrmInvoices invoice(desk_, upkeep_.accountNumberText(), account ? account->AccName : std::string(), this);
    invoice.exec();
}

// Blocks in exec until the window is closed, so desk and enrolment need to last only as long as
// this call.
void showDebtorWindow(AccountDesk& desk, accounts::TagEnrolment& enrolment, QWidget* parent)
{
    TfrmDebtors debtors(desk, enrolment, parent);
    debtors.exec();
}

}  // namespace qem::till::accounts::debtors
