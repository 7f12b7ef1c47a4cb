/*
 * Edits the message that goes on receipts: the stored text is shown as the old message and offered
 * for change, and OK stores the new text and copies it into the string the main screen passed in.
 * The stored printer line feed travels through a hidden spin box, so OK writes it back beside the
 * message. Cancel leaves both as they were.
 */
#include "till/shift/cash/ui/receiptmessagewindow.h"

#include "common/widgets/enterkey.h"
#include "till/shift/cash/receiptmessage.h"
#include "till/shift/cash/ui/settingswindow.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace qem::till::shift::cash {

TfrmReceiptmessage::TfrmReceiptmessage(std::string& receiptMessage, QWidget* parent)
    : QDialog(parent), receiptMessage_(receiptMessage)
{
    setWindowTitle(QStringLiteral("Enter Receipt Message"));
    const ReceiptMessage stored = readReceiptMessage();
    auto* group = new QGroupBox(QStringLiteral("Receipt Message :"), this);
    lblOldMessage = new QLabel(QString::fromStdString(stored.message), group);
    edNewMessage = new QLineEdit(group);
    edNewMessage->setMaxLength(ReceiptMessage::MessageLength);
    edNewMessage->setText(QString::fromStdString(stored.message));
    edNewMessage->selectAll();
    UpDown1 = new QSpinBox(group);
    UpDown1->setObjectName("UpDown1");
    // The range comes before the value because a spin box clamps: under Qt's default range of 0 to
    // 99, a stored 150 would be written back as 99.
    UpDown1->setRange(ReceiptMessage::LowestLineFeed, std::numeric_limits<int>::max());
    UpDown1->setValue(stored.lineFeed);
    auto* fields = new QFormLayout(group);
    fields->addRow(QStringLiteral("Old Message :"), lblOldMessage);
    fields->addRow(QStringLiteral("New Message :"), edNewMessage);
    fields->addRow(QStringLiteral("Printer Line Feed :"), UpDown1);
    fields->setRowVisible(UpDown1, false);
    std::tie(BitBtn2, BitBtn1) = addOkCancel(*this, group);
    BitBtn2->setDefault(true);

    widgets::onEnterKey(edNewMessage, [this] { focusNextChild(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TfrmReceiptmessage::BitBtn2Click()
{
    const std::string message = edNewMessage->text().toStdString();
    // Stored first, so a throw here leaves the main screen's string unchanged and the window not
    // accepted.
    writeReceiptMessage({message, UpDown1->value()});
    // The next receipt carries it.
    receiptMessage_ = message;
    accept();
}

}  // namespace qem::till::shift::cash
