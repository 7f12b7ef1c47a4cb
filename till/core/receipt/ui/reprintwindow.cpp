#include "till/core/receipt/ui/reprintwindow.h"

#include "platform/text/floatformat.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace qem {
namespace {

enum Column { InvoiceColumn, TimeColumn, PumpColumn, AttendantColumn, TotalColumn, TenderedColumn, PayTypeColumn };

QTableWidgetItem* cell(const std::string& text)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QTableWidgetItem* moneyCell(Currency value)
{
    const RegionalSettings& regional = RegionalSettings::current();
    QTableWidgetItem* item = cell(floatToStrF(value, FloatFormat::Currency, 18, regional.currencyDecimals, regional));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

TfrmReprint::TfrmReprint(ReceiptPrinter& printer, VoidSale voidSale, ui::Prompter& prompter, QWidget* parent)
    : QDialog(parent), printer_(printer), voidSale_(std::move(voidSale)), prompter_(prompter),
      grid_(new QTableWidget(0, 7, this))
{
    grid_->setHorizontalHeaderLabels({"Invoice", "Time", "P", "Attendant", "Total", "Tendered", "PayType"});
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Closing the window forgets its rows, so the choice is taken first.
        const std::optional<std::string> invoice = selectedInvoice();
        accept();
        if (invoice) actOn(*invoice);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(buttons);
}

int TfrmReprint::showModalFor(ReprintListCaller caller)
{
    AttendantSearchCaller = caller;
    setWindowTitle(caller == ReprintListCaller::Reprint ? "Re-Print Receipt" : "Void Receipt");
    return exec();
}

void TfrmReprint::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fillGrid();
}

void TfrmReprint::hideEvent(QHideEvent* event)
{
    // Rows are read afresh at every activation: the shift goes on while the list is closed.
    rows_.clear();
    grid_->setRowCount(0);
    QDialog::hideEvent(event);
}

void TfrmReprint::fillGrid()
{
    try {
        rows_ = loadReprintList();
    } catch (const std::exception& error) {
        rows_.clear();
        prompter_.error(std::string("The shift's receipts cannot be read: ") + error.what());
    }
    grid_->setRowCount(static_cast<int>(rows_.size()));
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const ReprintListRow& receipt = rows_[static_cast<std::size_t>(row)];
        grid_->setItem(row, InvoiceColumn, cell(receipt.Invoice));
        grid_->setItem(row, TimeColumn, cell(receipt.Time));
        grid_->setItem(row, PumpColumn, cell(receipt.Pump));
        grid_->setItem(row, AttendantColumn, cell(receipt.Attendant));
        grid_->setItem(row, TotalColumn, moneyCell(receipt.Total));
        grid_->setItem(row, TenderedColumn, moneyCell(receipt.Tendered));
        grid_->setItem(row, PayTypeColumn, cell(receipt.PayType));
    }
    if (!rows_.empty()) grid_->selectRow(grid_->rowCount() - 1);
}

std::optional<std::string> TfrmReprint::selectedInvoice() const
{
    const int row = grid_->currentRow();
    if (row < 0 || row >= static_cast<int>(rows_.size())) return std::nullopt;
    return rows_[static_cast<std::size_t>(row)].Invoice;
}

void TfrmReprint::actOn(const std::string& invoice)
{
    if (AttendantSearchCaller == ReprintListCaller::Reprint) {
        printer_.ReprintReceipt(invoice);
    } else {
        voidSale_(invoice);
    }
}

}  // namespace qem
