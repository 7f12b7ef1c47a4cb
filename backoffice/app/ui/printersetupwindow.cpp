/*
 * Lays out one line of boxes per printer row and links each box straight to the function that
 * stores its value. There is no OK or Cancel step: edits are stored as they happen, and hiding the
 * window makes the session reload its printers from what was stored.
 */
#include "backoffice/app/ui/printersetupwindow.h"

#include "common/widgets/windowparts.h"
#include "backoffice/core/printersetup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace qem::backoffice::app {

using widgets::named;
using widgets::qText;

namespace {

QComboBox* editableBox(const QStringList& items, std::string_view text, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->addItems(items);
    // Set after addItems, which would otherwise leave the first item chosen. Because the box is
    // editable, a stored text that is not in the list, such as a printer since removed, still
    // shows.
    box->setCurrentText(qText(text));
    return box;
}

template <typename Texts>
QStringList listOf(const Texts& texts)
{
    QStringList items;
    for (const auto& text : texts)
        items << qText(text);
    return items;
}

// Each change of the box's text goes to `write`, from the text shown when the window opened on.
template <typename Write>
void writeOnChange(QComboBox* box, const core::PrinterRow& row, Write write)
{
    // The lambda keeps a reference to the row, so rows must come from a table that outlives the
    // window. An editable box signals on each keystroke, so partly typed names are stored as well.
    QObject::connect(box, &QComboBox::currentTextChanged, box,
                     [&row, write](const QString& text) { write(row, text.toStdString()); });
}

}  // namespace

TfrmPrinterSetup::TfrmPrinterSetup(core::BackOfficeSession& session, const std::vector<std::string>& printers,
                                   QWidget* parent)
    : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("frmPrinterSetup"));
    setWindowTitle(tr("Printer Setup"));
    auto* grid = new QGridLayout(this);
    const QStringList installed = listOf(printers);
    const QStringList styles{qText(core::kWinSpooler), qText(core::kDirectToDriver)};
    // The count comes from the window's array, so core::printerRows() must hold at least as many
    // rows as `rows`.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const core::PrinterRow& row = core::printerRows()[index];
        const core::PrinterRowTexts texts = core::readPrinterRow(row);
        const int line = static_cast<int>(index);
        RowBoxes& boxes = rows[index];
        grid->addWidget(new QLabel(qText(row.caption), this), line, 0);
        boxes.printer = editableBox(installed, texts.printer, this);
        grid->addWidget(boxes.printer, line, 1);
        // Connected after the box has its opening text, so filling the window writes nothing.
        writeOnChange(boxes.printer, row, core::writePrinter);
        // Rows without a layout or style leave that column empty and the pointer null.
        if (row.layout) {
            boxes.layout = editableBox(listOf(row.layouts), texts.layout, this);
            grid->addWidget(boxes.layout, line, 2);
            writeOnChange(boxes.layout, row, core::writeLayout);
        }
        if (row.style) {
            boxes.style = editableBox(styles, texts.style, this);
            grid->addWidget(boxes.style, line, 3);
            writeOnChange(boxes.style, row, core::writeStyle);
        }
    }
    btnClose = named(new QPushButton(tr("Close"), this), "btnClose");
    grid->addWidget(btnClose, static_cast<int>(rows.size()), 3);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmPrinterSetup::hideEvent(QHideEvent* event)
{
    // Done on hiding rather than on the Close button, so that Escape and the window's close button
    // apply the new printers too.
    core::reloadSessionPrinters(session_);
    QDialog::hideEvent(event);
}

}  // namespace qem::backoffice::app
