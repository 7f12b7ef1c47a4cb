/*
 * Asks which attendant serves a waiting debtor and then authorises the pump. The constructor takes
 * the account from the sale and shows it; the attendant is typed or picked from the search, which
 * opens by itself when the empty field loses focus. OK hands the text to AuthoriseDebtor() and
 * closes the window.
 */
#include "till/accounts/ui/cashierauthwindow.h"

#include "till/accounts/ui/attendantsearch.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace qem::till::accounts {

TfrmCashierAuth::TfrmCashierAuth(CashierAuthTarget& target, CashierSession& session, const Attendants& attendants,
                                 QWidget* parent)
    : QDialog(parent),
      lblNumber(new QLabel(this)),
      lblName(new QLabel(this)),
      lblVechNum(new QLabel(this)),
      edAttendant(new QLineEdit(this)),
      BitBtn2(new QPushButton(QStringLiteral("OK"), this)),
      target_(target),
      session_(session),
      attendants_(attendants)
{
    setWindowTitle(QStringLiteral("Authorise Debtor"));
    lblNumber->setObjectName(QStringLiteral("lblNumber"));
    lblName->setObjectName(QStringLiteral("lblName"));
    lblVechNum->setObjectName(QStringLiteral("lblVechNum"));
    edAttendant->setObjectName(QStringLiteral("edAttendant"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // Keeps QDialog from letting Enter press OK, which would authorise the pump.
    BitBtn2->setAutoDefault(false);
    // Taken once, so the window serves this one account however often it is shown.
    const WaitingAccount account = takeWaitingAccount(target.sale);
    lblNumber->setText(QString::fromStdString(account.AccNum));
    lblName->setText(QString::fromStdString(account.AccName));
    lblVechNum->setText(QString::fromStdString(account.VechNum));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Debtor Number :"), lblNumber);
    form->addRow(QStringLiteral("Debtor Name :"), lblName);
    form->addRow(QStringLiteral("Debtor Registration :"), lblVechNum);
    auto* notice = new QLabel(QStringLiteral(
        "Please note that the pump will be authorised if you enter on the OK button. So ensure that the account has "
        "the right to receive fuel. The information you supplied will be used."), this);
    notice->setWordWrap(true);
    form->addRow(notice);
    form->addRow(QStringLiteral("Choose Attendant or enter his number"), edAttendant);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(BitBtn2, 0, Qt::AlignRight);
    edAttendant->installEventFilter(this);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmCashierAuth::BitBtn2Click);
}

void TfrmCashierAuth::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edAttendant->setFocus();
}

void TfrmCashierAuth::hideEvent(QHideEvent* event)
{
    // A window shown again starts with no attendant from the time before.
    edAttendant->clear();
    QDialog::hideEvent(event);
}

bool TfrmCashierAuth::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edAttendant)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // On an empty field this move causes the FocusOut below, so Enter also opens the
            // search.
            focusNextChild();
            return true;
        }
    }
    // hideEvent() empties the field, so without isVisible() the focus lost on closing could open
    // the search again. The event is still passed on, as the line edit needs it too.
    if (event->type() == QEvent::FocusOut && edAttendant->text().isEmpty() && isVisible())
        searchAttendant();
    return QDialog::eventFilter(watched, event);
}

void TfrmCashierAuth::searchAttendant()
{
    session_.AttendantSearchCaller = 3;
    TfrmAttendantSearch search(attendants_, this);
    if (search.exec() == QDialog::Accepted && search.chosenText())
        edAttendant->setText(QString::fromStdString(*search.chosenText()));
}

void TfrmCashierAuth::BitBtn2Click()
{
    // The text must be read before accept(), because closing hides the window and hideEvent()
    // clears the field.
    AuthoriseDebtor(edAttendant->text().toStdString(), target_);
    accept();
}

}  // namespace qem::till::accounts
