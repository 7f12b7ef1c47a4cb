/*
 * Shows the label queue in a grid, with buttons to add, delete and print. The slots change the
 * queue through functions outside the window and then call refresh, which lists the queue again
 * into rows_ and counts the rows for the caption. The constructor only builds and connects the
 * controls; the first listing comes with showEvent.
 */
#include "backoffice/stock/ui/labelswindow.h"

#include "backoffice/stock/labelqueue.h"
#include "common/tablemodel/ui/gridview.h"
#include "common/widgets/windowparts.h"
#include "tables/fieldnames.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qem::backoffice::stock {

TFrmlabels::TFrmlabels(std::string stockTable, StockItemChooser chooseItem, LabelJobPrinter print,
                       ui::Prompter& prompter, QWidget* parent)
    : QDialog(parent),
      DBGrid1(new QTableView(this)),
      btnAddItem(widgets::plainButton("&Add Item", "btnAddItem", this)),
      btnDeleteItem(widgets::plainButton("&Delete Item", "btnDeleteItem", this)),
      btnDeleteAll(widgets::plainButton("Delete All", "btnDeleteAll", this)),
      ComboBox1(new QComboBox(this)),
      btnAddItems(widgets::plainButton("Add Items", "btnAddItems", this)),
      btnPrint(widgets::plainButton("&Print Labels", "btnPrint", this)),
      btnClose(widgets::plainButton("&Close", "btnClose", this)),
      stockTable_(std::move(stockTable)),
      chooseItem_(std::move(chooseItem)),
      print_(std::move(print)),
      prompter_(prompter),
      rows_(labelQueueColumns(), this)
{
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    tablemodel::showRows(*DBGrid1, rows_);
    // Hiding a column affects only the view: rows_ keeps its values. It follows showRows because
    // the view has no columns before it has a model.
    DBGrid1->setColumnHidden(rows_.columnOf(field::Labels::Number), true);

    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const std::string& group : labelGroupChoices())
        ComboBox1->addItem(QString::fromStdString(group));
    // A combo box selects its first entry by itself when filled, so the selection is cleared to
    // make the user pick a group.
    ComboBox1->setCurrentIndex(-1);
    btnAddItems->setEnabled(false);

    auto* groupBox = new QGroupBox(QStringLiteral("Add Group"), this);
    auto* groupRow = new QHBoxLayout(groupBox);
    groupRow->addWidget(new QLabel(QStringLiteral("Group :"), groupBox));
    groupRow->addWidget(ComboBox1, 1);
    groupRow->addWidget(btnAddItems);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {btnAddItem, btnDeleteItem, btnDeleteAll, btnPrint, btnClose})
        buttons->addWidget(each);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(groupBox);
    layout->addLayout(buttons);

    connect(btnAddItem, &QPushButton::clicked, this, &TFrmlabels::addItem);
    connect(btnDeleteItem, &QPushButton::clicked, this, &TFrmlabels::deleteItem);
    connect(btnDeleteAll, &QPushButton::clicked, this, &TFrmlabels::deleteAll);
    // Qt emits activated for a user's choice only, so clearing the selection in code does not
    // enable the button. Once enabled it stays so, and the same group can be added again.
    connect(ComboBox1, &QComboBox::activated, this, [this] { btnAddItems->setEnabled(true); });
    connect(btnAddItems, &QPushButton::clicked, this, &TFrmlabels::addGroup);
    connect(btnPrint, &QPushButton::clicked, this, &TFrmlabels::print);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

// Showing replaces the opener's caption with the queue's count.
void TFrmlabels::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    refresh();
}

void TFrmlabels::addItem()
{
    // The test is on the optional, not on its value, so an item number of 0 still counts as a
    // choice.
    if (const std::optional<double> plunumber = chooseItem_(stockTable_))
        AddLabelForPlu(stockTable_, *plunumber);
    refresh();
}

void TFrmlabels::deleteItem()
{
    const QModelIndex current = DBGrid1->currentIndex();
    if (!current.isValid())
        return;
    // The row number refers to rows_ as last listed, so the label is removed before refresh lists
    // the queue again.
    removeListedLabel(rows_, current.row());
    refresh();
}

void TFrmlabels::deleteAll()
{
    removeAllLabels();
    refresh();
}

void TFrmlabels::addGroup()
{
    addGroupLabels(stockTable_, ComboBox1->currentText().toStdString());
    refresh();
}

void TFrmlabels::print()
{
    PrintShelfLabels(print_, prompter_);
    refresh();
}

void TFrmlabels::refresh()
{
    listLabelQueue(rows_);
    // The count is taken after listing: three listed rows give "Number Of Labels To Print : 3".
    setWindowTitle(QStringLiteral("Number Of Labels To Print : %1").arg(rows_.rowCount()));
}

}  // namespace qem::backoffice::stock
