/*
 * Builds the whole dialog in its constructor: a message above a single button that accepts and so
 * closes it.
 */
#include "till/app/ui/scanerror.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qem::till::app {

TFrmScanError::TFrmScanError(QWidget* parent) : QDialog(parent)
{
    setObjectName("FrmScanError");
    setWindowTitle("Scan Error");
    // The QDialog selector keeps the red off the label and button, which would otherwise take it
    // on as children.
    setStyleSheet("QDialog { background: red; }");
    lblMessage = new QLabel("ITEM SCANNED NOT ON STOCK FILE. PLEASE PRESS ENTER AND SCAN ITEM AGAIN. IF THE SAME "
                            "MESSAGE IS SHOWN, PLEASE CALL THE SUPERVISIOR TO CORRECT THE PROBLEM. ",
                            this);
    lblMessage->setObjectName("Panel1");
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setStyleSheet("background: yellow; padding: 16px; font-weight: bold;");
    lblMessage->setMinimumSize(360, 140);
    btnRetry = new QPushButton("&Retry Scan", this);
    btnRetry->setObjectName("btnRetry");
    // As the default button it answers Enter, which is the key the message tells the cashier to
    // press.
    btnRetry->setDefault(true);
    connect(btnRetry, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(btnRetry, 0, Qt::AlignCenter);
}

}  // namespace qem::till::app
