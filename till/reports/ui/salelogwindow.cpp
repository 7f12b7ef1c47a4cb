/*
 * Reads the sale log once, while the dialog is being built, and shows its text, or the message of
 * a failed read, in a read-only box above a Close button.
 */
#include "till/reports/ui/salelogwindow.h"

#include "platform/log/logfile.h"
#include "platform/log/salelog.h"
#include "platform/paths/paths.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qem::till::reports {

TfrmSaleLog::TfrmSaleLog(QWidget* parent) : QDialog(parent), Memo1(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Sale.Log"));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Keeps each line of the log on one line of the box; long ones scroll sideways.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    try {
        // When read gives no value the box stays empty, and only a LogError puts a message in its
        // place.
        const auto text = log::logfile::read(paths::resolve(log::SaleLog::TillPath));
        Memo1->setPlainText(QString::fromStdString(text.value_or("")));
    } catch (const log::LogError& error) {
        Memo1->setPlainText(QString::fromStdString(error.what()));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so its click arrives as rejected; without this
    // connection it would not close the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(buttons);
    resize(640, 480);
}

}  // namespace qem::till::reports
