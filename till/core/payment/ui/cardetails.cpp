/*
 * Builds the entry boxes of the dialog from a table and hands their texts to a ReceiptDetails
 * object when OK is pressed. Each showing empties the boxes and activates that object again, so
 * nothing typed earlier is carried over. One event filter watches the keys of all the boxes and
 * asks the same object whether the registration may be left. The texts travel by position, so the
 * table, the members and the list passed on must agree in order.
 */
#include "till/core/payment/ui/cardetails.h"

#include "common/widgets/uppercase.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace qem::till::core::payment {

namespace {

struct DetailField {
    const char* label;
    const char* name;
    int maxLength;
    bool upperCase;
};

// Top to bottom, in tab order.
constexpr std::array<DetailField, 6> DetailFields{{
    {"Registration Number :", "edRegistration", 12, true},
    {"Driver :", "edDriver", 20, true},
    {"Order Number:", "edON", 10, false},
    {"Odometer reading :", "edOdometer", 10, false},
    {"Address :", "edAdress", 70, false},
    {"Vat Nu :", "edVat", 30, false},
}};

std::string textOf(const QLineEdit* field) { return field->text().toStdString(); }

}  // namespace

TfrmCarDetails::TfrmCarDetails(ReceiptDetails& details, QWidget* parent) : QDialog(parent), details_(details)
{
    setObjectName("frmCarDetails");
    setWindowTitle(QStringLiteral("Receipt Details"));
    setModal(true);
    auto* group = new QGroupBox(QStringLiteral("Car Details : "), this);
    auto* form = new QFormLayout(group);
    std::array<QLineEdit*, DetailFields.size()> fields{};
    for (std::size_t n = 0; n < DetailFields.size(); ++n) {
        const DetailField& field = DetailFields[n];
        auto* edit = new QLineEdit(group);
        edit->setObjectName(field.name);
        edit->setMaxLength(field.maxLength);
        if (field.upperCase)
            keepUpperCase(edit);
        edit->installEventFilter(this);
        form->addRow(QString::fromLatin1(field.label), edit);
        fields[n] = edit;
    }
    // The indexes follow the rows of DetailFields. Moving a row there without changing these would
    // send a text to the wrong detail.
    edRegistration = fields[0];
    edDriver = fields[1];
    edON = fields[2];
    edOdometer = fields[3];
    edAdress = fields[4];
    edVat = fields[5];

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName("BitBtn1");
    // Push buttons in a QDialog are auto-default, which would let Enter press OK from any box.
    // Here Enter belongs to the event filter.
    BitBtn1->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TfrmCarDetails::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TfrmCarDetails::FormActivate()
{
    for (QLineEdit* field : {edRegistration, edDriver, edON, edOdometer, edAdress, edVat})
        field->clear();
    details_.FormActivate();
    edRegistration->setFocus();
}

void TfrmCarDetails::BitBtn1Click()
{
    details_.BitBtn1Click({textOf(edRegistration), textOf(edDriver), textOf(edON), textOf(edOdometer),
                           textOf(edAdress), textOf(edVat)});
    accept();
}

bool TfrmCarDetails::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && key != Qt::Key_Tab)
        return QDialog::eventFilter(watched, event);
    // Checked before Enter and Tab part ways, so both are held back. Returning true swallows the
    // key, and the focus stays where it is.
    if (field == edRegistration && !details_.registrationMayBeLeft(textOf(edRegistration))) {
        edRegistration->setFocus();
        return true;
    }
    // A permitted Tab goes on to Qt, which moves the focus itself. Enter has to be moved by hand
    // below.
    if (!enter)
        return QDialog::eventFilter(watched, event);
    if (field == edVat)
        BitBtn1Click();
    else
        focusNextChild();
    return true;
}

}  // namespace qem::till::core::payment
