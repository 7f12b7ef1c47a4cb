/*
 * Edits the stock items of one warehouse, with boxes for the current item beside a grid of the
 * listed ones. The state shared by all handlers is the position of the table in items_: buttons,
 * grid clicks and searches move it, and showCurrentItem fills the boxes from the row it stands on.
 * Typed values go to items_ on Enter, and for some boxes also on leaving or at each key. grid_
 * holds loaded rows, so reloadGrid must run before a stored change shows there.
 */
#include "backoffice/stock/ui/stockitemswindow.h"

#include "backoffice/stock/allgroups.h"
#include "backoffice/stock/stockgroups.h"
#include "backoffice/stock/ui/newitemdialog.h"
#include "common/tablemodel/ui/gridview.h"
#include "common/widgets/enterkey.h"
#include "common/widgets/leavebox.h"
#include "common/widgets/windowparts.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qem::backoffice::stock {

namespace {

namespace item = field::Stock;
using widgets::named;
using widgets::qText;

std::vector<tablemodel::GridColumn> itemColumns()
{
    return {{item::Plunumber, "Plunumber", 70, tablemodel::CellFormat::Number},
            {item::Group, "Group", 60},
            {item::Description, "Description", 200},
            {item::SellingPrice, "SellingPrice", 80, tablemodel::CellFormat::Amount}};
}

}  // namespace

TfrmAddSundries::TfrmAddSundries(StockFolders folders, int warehouse, ui::Prompter& prompter,
                                 DescriptionSearch search, QWidget* parent)
    : QDialog(parent),
      items_(std::move(folders), warehouse, prompter),
      prompter_(prompter),
      search_(std::move(search)),
      grid_(itemColumns())
{
    // The order matters: connectBoxes uses the boxes and btnClose, reloadGrid needs the open
    // table, and the group lists must be filled before the first item is shown, or its group would
    // not be found.
    setModal(true);
    buildFields();
    buildButtons();
    connectBoxes();
    items_.open();
    fillGroupLists();
    reloadGrid();
}

void TfrmAddSundries::buildFields()
{
    const auto box = [this](const char* name) { return named(new QLineEdit(this), name); };
    DBEdit1 = box("DBEdit1");
    DBEdit1->setReadOnly(true);
    DBEdit4 = box("DBEdit4");
    DBLookupComboBox1 = named(new QComboBox(this), "DBLookupComboBox1");
    DBEdit2 = box("DBEdit2");
    DBEdit7 = box("DBEdit7");
    DBEdit3 = box("DBEdit3");
    DBEdit5 = box("DBEdit5");
    DBEdit6 = box("DBEdit6");
    DBEdit13 = box("DBEdit13");
    DBEdit8 = box("DBEdit8");
    DBEdit11 = box("DBEdit11");
    DBEdit9 = box("DBEdit9");
    // The quantity opens only after a new item is inserted, in btnInsertClick, and locks again
    // when the box is left.
    DBEdit9->setEnabled(false);
    DBCheckBox1 = named(new QCheckBox(this), "DBCheckBox1");
    DBGrid1 = named(new QTableView(this), "DBGrid1");
    tablemodel::showRows(*DBGrid1, grid_);
}

void TfrmAddSundries::buildButtons()
{
    cboFilter = named(new QComboBox(this), "cboFilter");
    btnPrior = widgets::plainButton("<<-", "btnPrior", this);
    btnNext = widgets::plainButton("->>", "btnNext", this);
    btnSearchPlu = widgets::plainButton("Search Plu", "btnSearchPlu", this);
    btnSearchDesc = widgets::plainButton("Search Desc", "btnSearchDesc", this);
    btnInsert = widgets::plainButton("Insert New Item", "btnInsert", this);
    btnDelete = widgets::plainButton("Delete", "btnDelete", this);
    btnClose = widgets::plainButton("Close", "btnClose", this);

    auto* fields = new QFormLayout;
    const std::pair<const char*, QWidget*> rows[] = {
        {"Item Number :", DBEdit1}, {"Description :", DBEdit4},  {"Group :", DBLookupComboBox1},
        {"Cost Excl. :", DBEdit2},  {"Vat % :", DBEdit7},        {"Markup % :", DBEdit3},
        {"Margin :", DBEdit5},      {"Selling Excl :", DBEdit6}, {"Vat Amount :", DBEdit13},
        {"Selling Inc. :", DBEdit8}, {"Minimum Qty :", DBEdit11}, {"Qty On Hand :", DBEdit9},
        {"Weighted Item  ", DBCheckBox1}};
    for (const auto& [caption, control] : rows)
        fields->addRow(QString::fromLatin1(caption), control);
    auto* panels = new QHBoxLayout;
    panels->addLayout(fields);
    panels->addWidget(DBGrid1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(named(new QLabel(QStringLiteral("Filter By Group"), this), "lblFilter"));
    buttons->addWidget(cboFilter);
    for (QPushButton* pushed : {btnPrior, btnNext, btnSearchPlu, btnSearchDesc, btnInsert, btnDelete, btnClose})
        buttons->addWidget(pushed);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panels);
    layout->addLayout(buttons);
    resize(900, 480);

    connect(btnPrior, &QPushButton::clicked, this, [this] {
        items_.items().prior();
        reloadGrid();
    });
    connect(btnNext, &QPushButton::clicked, this, [this] {
        items_.items().next();
        reloadGrid();
    });
    connect(btnSearchPlu, &QPushButton::clicked, this, [this] { btnSearchPluClick(); });
    connect(btnSearchDesc, &QPushButton::clicked, this, [this] { btnSearchDescClick(); });
    // Calling an empty std::function throws, so without a search the button is disabled, and
    // btnSearchDescClick tests for it too.
    btnSearchDesc->setEnabled(static_cast<bool>(search_));
    connect(btnInsert, &QPushButton::clicked, this, [this] { btnInsertClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] {
        items_.deleteCurrent();
        reloadGrid();
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cboFilter, &QComboBox::activated, this, [this] {
        items_.filterByGroup(cboFilter->currentText().toStdString());
        // Moving to the first row makes reloadGrid settle there instead of looking for the item
        // shown before the filter changed.
        items_.items()->first();
        reloadGrid();
    });
    // clicked comes from the mouse only, so the setCurrentIndex call in reloadGrid does not lead
    // back here.
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& index) { standOnGridRow(index.row()); });
}

void TfrmAddSundries::connectBoxes()
{
    const std::pair<QLineEdit*, db::FieldName> storedAsTyped[] = {{DBEdit4, item::Description},
                                                                  {DBEdit5, item::Profit},
                                                                  {DBEdit13, item::Vat},
                                                                  {DBEdit11, item::Minimum},
                                                                  {DBEdit9, item::Quantity}};
    // These boxes store their text directly in one field; the cost, markup and price boxes go
    // through their own methods of items_ instead.
    for (const auto& [box, field] : storedAsTyped)
        onEnter(box, [this, box, field] { storeBox(box, field); });
    onEnter(DBEdit2, [this] { costConfirmed(); });
    widgets::onLeaveBox(DBEdit2, btnClose, [this] { costConfirmed(); });
    // The VAT rate is passed as it stands in its box, not as it is stored in the row; the two
    // price boxes do the same.
    onEnter(DBEdit3, [this] { items_.markupEntered(widgets::textOf(*DBEdit3), widgets::textOf(*DBEdit7)); });
    onEnter(DBEdit6, [this] { items_.unitPriceEntered(widgets::textOf(*DBEdit6), widgets::textOf(*DBEdit7)); });
    // Runs at every key, so the other boxes follow while the price is typed. textEdited is not
    // emitted for setText, so refilling the boxes does not start it again.
    connect(DBEdit6, &QLineEdit::textEdited, this, [this] {
        items_.unitPriceEntered(widgets::textOf(*DBEdit6), widgets::textOf(*DBEdit7));
        showCurrentItem();
    });
    onEnter(DBEdit8, [this] { items_.sellingPriceEntered(widgets::textOf(*DBEdit8), widgets::textOf(*DBEdit7)); });
    // Enter only moves the focus on; the storing is left to the leave handler, which turns an
    // empty rate into "0" first.
    widgets::onEnterKey(DBEdit7, [this] { focusNextChild(); });
    widgets::onLeaveBox(DBEdit7, nullptr, [this] {
        if (DBEdit7->text().isEmpty())
            DBEdit7->setText(QStringLiteral("0"));
        storeBox(DBEdit7, item::VATRate);
        showCurrentItem();
    });
    widgets::onLeaveBox(DBEdit9, nullptr, [this] { DBEdit9->setEnabled(false); });
    // The weighted tick is kept in the Barcode field as "True" or "False", and showCurrentItem
    // reads it back as a boolean. clicked ignores setChecked, so showing an item writes nothing.
    connect(DBCheckBox1, &QCheckBox::clicked, this, [this](bool weighted) {
        items_.storeText(item::Barcode, weighted ? "True" : "False");
    });
    connect(DBLookupComboBox1, &QComboBox::activated, this, [this] {
        // The list shows descriptions, but the group code carried as the entry's data is what gets
        // stored.
        items_.storeText(item::Group, DBLookupComboBox1->currentData().toString().toStdString());
        reloadGrid();
    });
}

void TfrmAddSundries::onEnter(QLineEdit* box, const std::function<void()>& store)
{
    // store is copied, as the caller's function object is gone by the time Enter is pressed. The
    // focus moves before the reload because showCurrentItem spares a focused box with typed text;
    // once left, the box shows the stored value.
    widgets::onEnterKey(box, [this, store] {
        store();
        focusNextChild();
        reloadGrid();
    });
}

void TfrmAddSundries::storeBox(QLineEdit* box, db::FieldName field)
{
    items_.storeText(field, widgets::textOf(*box));
}

void TfrmAddSundries::costConfirmed()
{
    if (!items_.costEntered(widgets::textOf(*DBEdit2), widgets::textOf(*DBEdit3)))
        DBEdit2->setFocus();
}

void TfrmAddSundries::fillGroupLists()
{
    tablemodel::TableModel groups(stockGroupColumns());
    listStockGroups(groups);
    // The all-groups entry has to come first, since filterOff selects it by index 0. Both lists
    // are filled once, so a group added later appears when the window is next opened.
    cboFilter->addItem(QString::fromLatin1(kAllGroups));
    for (int row = 0; row < groups.rowCount(); ++row) {
        const QString code = qText(groups.value(row, item::Group).asString());
        cboFilter->addItem(code);
        DBLookupComboBox1->addItem(qText(groups.value(row, field::StoGrp::Description).asString()), code);
    }
}

void TfrmAddSundries::filterOff()
{
    // Setting the index in code does not emit activated, so the filter itself has to be lifted
    // separately.
    cboFilter->setCurrentIndex(0);
    items_.filterByGroup(kAllGroups);
}

void TfrmAddSundries::reloadGrid()
{
    db::Table& items = *items_.items();
    const bool onItem = items_.items().hasRow();
    // The number is noted before loading, so the table can be put back wherever the load leaves
    // it: standing on item 104, it looks for 104 again. If that item is no longer among the rows,
    // the first row is taken.
    const double number = onItem ? items.fieldByName(item::Plunumber).asFloat() : 0;
    grid_.load(items);
    // By number whatever the order a search left the table in (the description index).
    if (!onItem || !items.locate(item::Plunumber, {db::Value::number(number)}))
        items.first();
    for (int row = 0; row < grid_.rowCount(); ++row)
        if (grid_.value(row, item::Plunumber).asFloat() == number)
            DBGrid1->setCurrentIndex(grid_.index(row, 0));
    showCurrentItem();
}

void TfrmAddSundries::standOnGridRow(int row)
{
    if (row < 0 || row >= grid_.rowCount())
        return;
    // The grid row is matched to the table by item number, not by position, so the two need not be
    // in the same order.
    items_.items()->locate(item::Plunumber, {grid_.value(row, item::Plunumber)});
    showCurrentItem();
}

void TfrmAddSundries::showCurrentItem()
{
    tablemodel::WindowTable& items = items_.items();
    const bool onItem = items.hasRow();
    const auto show = [&](QLineEdit* box, db::FieldName field) {
        // Text being typed is left alone, but its modified mark is cleared below. Typing "12" in
        // the unit price marks the box anew at each key, so both digits survive, while a later
        // refresh without typing puts the stored value in.
        if (!box->hasFocus() || !box->isModified())
            box->setText(onItem ? qText(items->fieldByName(field).asString()) : QString());
        box->setModified(false);
    };
    const std::pair<QLineEdit*, db::FieldName> boxes[] = {
        {DBEdit1, item::Plunumber}, {DBEdit4, item::Description},  {DBEdit2, item::CostPrice},
        {DBEdit7, item::VATRate},   {DBEdit3, item::Markup},       {DBEdit5, item::Profit},
        {DBEdit6, item::UnitPrice}, {DBEdit13, item::Vat},         {DBEdit8, item::SellingPrice},
        {DBEdit11, item::Minimum},  {DBEdit9, item::Quantity}};
    for (const auto& [box, field] : boxes)
        show(box, field);
    DBCheckBox1->setChecked(onItem && items->fieldByName(item::Barcode).asBoolean());
    const QString group = onItem ? qText(items->fieldByName(item::Group).asString()) : QString();
    // findData gives -1 for a code that is not in the list, which leaves the box blank.
    DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findData(group));
}

void TfrmAddSundries::btnInsertClick()
{
    const std::optional<NewItemEntry> entry = askNewItemNumber(this);
    if (!entry)
        return;
    const NewItemOutcome outcome = items_.insertNewItem(entry->number, entry->weighted);
    if (outcome != NewItemOutcome::Inserted && outcome != NewItemOutcome::EditExisting)
        return;
    // The filter is lifted because the item may lie outside the group being shown; reloadGrid then
    // keeps to the item the table stands on.
    filterOff();
    reloadGrid();
    // An item that already existed keeps its quantity locked.
    DBEdit9->setEnabled(outcome == NewItemOutcome::Inserted);
    DBEdit4->setFocus();
}

void TfrmAddSundries::btnSearchPluClick()
{
    // Lifted before the question is asked, so the search covers all groups; the filter stays off
    // afterwards whatever is entered.
    filterOff();
    const std::string number = prompter_.inputBox("Enter String Search", "Enter the PLU Number to Search", "");
    items_.moveToNearest(number);
    reloadGrid();
}

void TfrmAddSundries::btnSearchDescClick()
{
    if (!search_)
        return;
    filterOff();
    // The search moves this window's own table, so reloadGrid only has to read the item it ended
    // on.
    search_(items_.items(), this);
    reloadGrid();
}

}  // namespace qem::backoffice::stock
