/*
 * Shows the warehouses in a grid under an edit panel and hands each change to
 * WarehouseMaintenance, which does the checks, the boxes and the table writes. Insert only
 * prepares the panel; the row is made when Enter in the name reaches storeName(). There inserting_
 * decides between a new row and a rename, and showSelected() clears it, so moving to another row
 * abandons a pending insert. After a successful change reload() reads the table again and sets the
 * current row.
 */
#include "backoffice/stock/ui/warehousewindow.h"

#include "common/widgets/windowparts.h"
#include "common/tablemodel/ui/gridview.h"
#include "common/widgets/enterkey.h"
#include "tables/fieldnames.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qem::backoffice::stock {

using widgets::named;

// Members are initialised in declaration order: pnlTop must exist before the edits parented to it,
// and folders_ before maintenance_, which is built from it.
TfrmWarehousemain::TfrmWarehousemain(StockFolders folders, ui::Prompter& prompter, QWidget* parent)
    : QDialog(parent),
      pnlTop(named(new QWidget(this), "pnlTop")),
      DBEdit1(named(new QLineEdit(pnlTop), "DBEdit1")),
      DBEdit2(named(new QLineEdit(pnlTop), "DBEdit2")),
      btnInsert(named(new QPushButton(tr("Insert"), this), "btnInsert")),
      btnDelete(named(new QPushButton(tr("Delete"), this), "btnDelete")),
      btnClose(named(new QPushButton(tr("Close"), this), "btnClose")),
      DBGrid1(named(new QTableView(this), "DBGrid1")),
      folders_(std::move(folders)),
      maintenance_(folders_, prompter),
      rows_(warehouseColumns())
{
    setObjectName(QStringLiteral("frmWarehousemain"));
    setWindowTitle(tr("Warehouse Main"));
    DBEdit1->setReadOnly(true);
    pnlTop->setEnabled(false);

    auto* fields = new QFormLayout(pnlTop);
    fields->addRow(tr("Warehouse Number :"), DBEdit1);
    fields->addRow(tr("Warehouse Name : "), DBEdit2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnInsert, btnDelete, btnClose}) {
        // Push buttons in a dialog are auto-default, so Enter in the name field could otherwise
        // press one of them.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlTop);
    layout->addLayout(buttons);
    layout->addWidget(DBGrid1);

    tablemodel::showRows(*DBGrid1, rows_);
    reload();

    // Setting a view's model gives it a new selection model, so this connection has to follow
    // showRows().
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfrmWarehousemain::showSelected);
    widgets::onEnterKey(DBEdit2, [this] { storeName(); });
    connect(btnInsert, &QPushButton::clicked, this, &TfrmWarehousemain::beginInsert);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmWarehousemain::deleteSelected);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmWarehousemain::beginInsert()
{
    const auto number = maintenance_.nextNumber();
    if (!number)
        return;
    inserting_ = true;
    // The panel is not disabled again, so after the first Insert the selected warehouse's name can
    // be edited too.
    pnlTop->setEnabled(true);
    // This number is a preview: insert() looks for the lowest free one again when the name is
    // stored.
    DBEdit1->setText(QString::number(*number));
    DBEdit2->clear();
    DBEdit2->setFocus();
}

void TfrmWarehousemain::storeName()
{
    const std::string name = DBEdit2->text().toStdString();
    std::optional<int> stored;
    if (inserting_) {
        stored = maintenance_.insert(name);
    } else if (const auto number = selectedNumber(); number && maintenance_.rename(*number, name)) {
        stored = number;
    }
    // After a refusal the typed name and inserting_ stay as they are, so the user can correct the
    // name and press Enter again.
    if (!stored)
        return;
    reload(stored);
    focusNextChild();
}

void TfrmWarehousemain::deleteSelected()
{
    // With no row selected this passes 0, which remove() refuses just as it refuses warehouse 1.
    if (maintenance_.remove(selectedNumber().value_or(0)))
        reload();
}

void TfrmWarehousemain::reload(std::optional<int> select)
{
    loadWarehouseGrid(folders_.permData, rows_);
    // Row 0 is the fallback when no number is asked for or the number is not found.
    int row = 0;
    for (int candidate = 0; select && candidate < rows_.rowCount(); ++candidate)
        if (rows_.value(candidate, field::StoWH::Number).asInteger() == *select)
            row = candidate;
    DBGrid1->setCurrentIndex(rows_.index(row, 0));
    // currentRowChanged comes only when the current row changes, so the edits are also refreshed
    // directly.
    showSelected();
}

void TfrmWarehousemain::showSelected()
{
    inserting_ = false;
    const auto row = DBGrid1->currentIndex().row();
    const bool shown = row >= 0 && row < rows_.rowCount();
    DBEdit1->setText(shown ? rows_.text(row, 0) : QString());
    DBEdit2->setText(shown ? rows_.text(row, 1) : QString());
}

std::optional<int> TfrmWarehousemain::selectedNumber() const
{
    const auto row = DBGrid1->currentIndex().row();
    if (row < 0 || row >= rows_.rowCount())
        return std::nullopt;
    return static_cast<int>(rows_.value(row, field::StoWH::Number).asInteger());
}

}  // namespace qem::backoffice::stock
