/*
 * Lets the user make, name, fill, inspect and delete combination packs. currentPack_ holds the
 * number of the pack being worked on: choosePack takes it from the pack grid, showPack from a pack
 * just made or entered by number. The sub-item boxes show the sub-item that currentPack_ and
 * UpDown1 select together, and can also be filled from a stock item or a price recalculation. What
 * is typed in them is stored by btnSaveClick, which does nothing without a current pack.
 */
#include "backoffice/stock/ui/comboswindow.h"

#include "backoffice/core/lookups.h"
#include "backoffice/stock/stockgroups.h"
#include "common/tablemodel/ui/gridview.h"
#include "common/widgets/enterkey.h"
#include "common/widgets/leavebox.h"
#include "common/widgets/windowparts.h"
#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace qem::backoffice::stock {

namespace {

using widgets::named;
using widgets::qText;

// The sub-item boxes' texts, in the order of subItemBoxes().
constexpr std::array<std::string SubItemTexts::*, 11> kBoxTexts{
    &SubItemTexts::plunumber,  &SubItemTexts::description, &SubItemTexts::group,    &SubItemTexts::quantity,
    &SubItemTexts::costPrice,  &SubItemTexts::markupPercent, &SubItemTexts::markup, &SubItemTexts::sellingExcl,
    &SubItemTexts::vatRate,    &SubItemTexts::vatAmount,   &SubItemTexts::sellingIncl,
};

constexpr int kMemoWidth = 441;
constexpr int kMemoHeight = 335;

QLineEdit* labeledEdit(QFormLayout* form, const char* caption, const char* name)
{
    auto* box = named(new QLineEdit, name);
    form->addRow(QString::fromLatin1(caption), box);
    return box;
}

QTableView* grid(tablemodel::TableModel& rows, const char* name)
{
    auto* view = named(new QTableView, name);
    tablemodel::showRows(*view, rows);
    return view;
}

}  // namespace

TFrmCombos::TFrmCombos(ui::Prompter& prompter, QWidget* parent)
    : QDialog(parent), upkeep_(prompter), prompter_(prompter), items_(packStockColumns()), packs_(comboPackColumns())
{
    setWindowTitle(QStringLiteral("Combo's"));
    setModal(true);

    cboGroups = named(new QComboBox, "cboGroups");
    DBGrid1 = grid(items_, "DBGrid1");
    auto* stockSide = new QVBoxLayout;
    stockSide->addWidget(cboGroups);
    stockSide->addWidget(DBGrid1);

    auto* packForm = new QFormLayout;
    LabeledEdit12 = labeledEdit(packForm, "Combo Id", "LabeledEdit12");
    LabeledEdit13 = labeledEdit(packForm, "Combo Item Description", "LabeledEdit13");
    btnCreate = widgets::plainButton("Create New Main Combo Pack", "btnCreate");
    packForm->addRow(btnCreate);
    UpDown1 = named(new QSpinBox, "UpDown1");
    // The box starts at 1, the lower bound, so the first choosePack finds it there and shows
    // sub-item 1 itself.
    UpDown1->setRange(1, kPackItems);
    packForm->addRow(QStringLiteral("Combo Item PLU Code"), UpDown1);

    auto* itemForm = new QFormLayout;
    LabeledEdit1 = labeledEdit(itemForm, "Plu Number", "LabeledEdit1");
    LabeledEdit2 = labeledEdit(itemForm, "Description", "LabeledEdit2");
    LabeledEdit3 = labeledEdit(itemForm, "Group", "LabeledEdit3");
    LabeledEdit4 = labeledEdit(itemForm, "Quantity", "LabeledEdit4");
    LabeledEdit5 = labeledEdit(itemForm, "CostPrice", "LabeledEdit5");
    LabeledEdit6 = labeledEdit(itemForm, "Markup %", "LabeledEdit6");
    LabeledEdit7 = labeledEdit(itemForm, "Markup", "LabeledEdit7");
    LabeledEdit8 = labeledEdit(itemForm, "Selling Excl.", "LabeledEdit8");
    LabeledEdit9 = labeledEdit(itemForm, "Vat Rate", "LabeledEdit9");
    LabeledEdit10 = labeledEdit(itemForm, "Vat Amount", "LabeledEdit10");
    LabeledEdit11 = labeledEdit(itemForm, "Selling Incl.", "LabeledEdit11");
    btnSave = widgets::plainButton("Save Combo Sub Items", "btnSave");
    itemForm->addRow(btnSave);

    DBGrid2 = grid(packs_, "DBGrid2");
    Memo1 = named(new QPlainTextEdit, "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFixedSize(kMemoWidth, kMemoHeight);
    btnDelete = widgets::plainButton("Delete Combo Pack", "btnDelete");
    btnShowDetails = widgets::plainButton("Show Combo Pack Datails", "btnShowDetails");
    btnCloseDetails = widgets::plainButton("Close Combo Details", "btnCloseDetails");
    btnClose = widgets::plainButton("Close", "btnClose");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* pushed : {btnDelete, btnShowDetails, btnCloseDetails, btnClose})
        buttons->addWidget(pushed);

    auto* packSide = new QVBoxLayout;
    packSide->addLayout(packForm);
    packSide->addLayout(itemForm);
    auto* layout = new QGridLayout(this);
    layout->addLayout(stockSide, 0, 0);
    layout->addLayout(packSide, 0, 1);
    layout->addWidget(DBGrid2, 0, 2);
    layout->addWidget(Memo1, 0, 3);
    layout->addLayout(buttons, 1, 0, 1, 4);

    LabeledEdit12->setEnabled(false);
    Memo1->hide();
    btnCloseDetails->hide();

    for (QLineEdit* box : subItemBoxes())
        widgets::onEnterKey(box, [this] { focusNextChild(); });
    widgets::onEnterKey(LabeledEdit12, [this] { comboIdEntered(); });
    widgets::onLeaveBox(LabeledEdit12, nullptr, [this] { LabeledEdit13->setFocus(); });
    widgets::onEnterKey(LabeledEdit13, [this] { descriptionEntered(); });
    // textEdited fires for typing but not for setText, so the recalculation can write the boxes
    // back without starting itself again.
    connect(LabeledEdit11, &QLineEdit::textEdited, this, [this] { CalcSubItemFromIncl(); });
    connect(UpDown1, &QSpinBox::valueChanged, this, [this] { ShowSubItem(); });
    // Connected before the groups are added, so the first one added already lists its items.
    connect(cboGroups, &QComboBox::currentTextChanged, this, [this] { showGroup(); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { copyStockItem(); });
    connect(DBGrid2, &QTableView::doubleClicked, this, [this] { choosePack(); });
    DBGrid1->installEventFilter(this);
    DBGrid2->installEventFilter(this);
    connect(btnCreate, &QPushButton::clicked, this, [this] { btnCreateClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(btnShowDetails, &QPushButton::clicked, this, [this] { btnShowDetailsClick(); });
    connect(btnCloseDetails, &QPushButton::clicked, this, [this] { btnCloseDetailsClick(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    for (const std::string& description : stockGroupDescriptions())
        cboGroups->addItem(qText(description));
    // Needed when there are no group descriptions, as no text change has then listed anything.
    showGroup();
    // reloadPacks must come before choosePack: with no current pack it puts the grid on the first
    // row, which choosePack then reads.
    reloadPacks();
    choosePack();
}

bool TFrmCombos::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the grid handles the key, so a press still sees the old row and the
    // release sees the new one. Going down from row 2 to row 3 copies row 2 on the press and row 3
    // on the release.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key && watched == DBGrid1)
        copyStockItem();
    else if (key && watched == DBGrid2)
        choosePack();
    return QDialog::eventFilter(watched, event);
}

void TFrmCombos::btnCreateClick()
{
    if (const auto pack = upkeep_.create()) {
        LabeledEdit12->setEnabled(true);
        showPack(*pack);
        LabeledEdit13->setFocus();
    }
    // Nothing here disables the id box again once a pack was made. The focus therefore ends in it
    // after a successful create, and also after one that gave no pack if an earlier one succeeded.
    if (LabeledEdit12->isEnabled())
        LabeledEdit12->setFocus();
}

void TFrmCombos::btnSaveClick()
{
    if (!currentPack_)
        return;
    // A text that does not convert to a number is reported and the boxes keep what was typed, so
    // it can be corrected and saved again.
    try {
        saveComboSubItem(*currentPack_, UpDown1->value(), subItemTexts());
    } catch (const text::ConvertError& error) {
        prompter_.error(error.what());
    }
}

void TFrmCombos::btnDeleteClick()
{
    if (!currentPack_ || !upkeep_.remove(*currentPack_))
        return;
    // Taken before the reload, which moves the grid to the first row because the removed pack is
    // no longer found. The row is then restored within the new count: removing row 4 of five packs
    // leaves four, and min(4, 3) gives row 3.
    const int row = DBGrid2->currentIndex().row();
    reloadPacks();
    if (packs_.rowCount() > 0)
        DBGrid2->setCurrentIndex(packs_.index(std::min(row, packs_.rowCount() - 1), 0));
    // currentPack_ still holds the removed number until this call replaces it, or clears it and
    // the boxes when no pack is left.
    choosePack();
}

void TFrmCombos::btnShowDetailsClick()
{
    // The pack is taken from the id box, not from currentPack_. A text that is no number, or a
    // number without details, leaves the memo as it was.
    const auto number = text::tryStrToFloat(widgets::textOf(*LabeledEdit12));
    const auto lines = number ? comboPackDetails(*number) : std::nullopt;
    if (!lines)
        return;
    Memo1->clear();
    for (const std::string& line : *lines)
        Memo1->appendPlainText(qText(line));
    Memo1->show();
    btnCloseDetails->show();
}

void TFrmCombos::btnCloseDetailsClick()
{
    Memo1->hide();
    btnCloseDetails->hide();
}

void TFrmCombos::copyStockItem()
{
    const int row = DBGrid1->currentIndex().row();
    if (row < 0 || row >= items_.rowCount())
        return;
    // This only fills the boxes; the current pack keeps its stored sub-item until the user saves.
    if (const auto item = stockItemAsSubItem(items_.value(row, field::Stock::Plunumber).asFloat()))
        showSubItemTexts(*item);
}

void TFrmCombos::choosePack()
{
    // The row is -1 when the grid has no current cell. The pack is read again by its number, so
    // one that can no longer be found leaves no current pack and blank boxes.
    const int row = DBGrid2->currentIndex().row();
    std::optional<ComboPack> pack;
    if (row >= 0 && row < packs_.rowCount())
        pack = findComboPack(packs_.value(row, field::StockCom::Plunumber).asFloat());
    currentPack_.reset();
    if (pack)
        currentPack_ = pack->plunumber;
    LabeledEdit12->setText(pack ? qText(text::floatToStr(pack->plunumber)) : QString());
    LabeledEdit13->setText(pack ? qText(pack->description) : QString());
    // setValue sends no signal when the value stays the same, so at 1 the sub-item must be shown
    // directly. From 4, setValue(1) fires valueChanged, which calls ShowSubItem. currentPack_ must
    // be set before either path, since ShowSubItem reads it.
    if (UpDown1->value() == 1)
        ShowSubItem();
    else
        UpDown1->setValue(1);  // shows sub-item 1
}

void TFrmCombos::comboIdEntered()
{
    const auto pack = upkeep_.enterNumber(widgets::textOf(*LabeledEdit12));
    if (!pack)
        return;
    showPack(*pack);
    // showPack leaves the sub-item boxes alone, so they are refreshed here. UpDown1 is not reset:
    // if it stands at 3, sub-item 3 of the entered pack appears.
    ShowSubItem();
    LabeledEdit13->setFocus();
}

void TFrmCombos::descriptionEntered()
{
    if (const auto number = text::tryStrToFloat(widgets::textOf(*LabeledEdit12)))
        describeComboPack(*number, widgets::textOf(*LabeledEdit13));
    // Runs even when the id is no number; after a change it brings the new description into the
    // grid.
    reloadPacks();
}

void TFrmCombos::ShowSubItem()
{
    // Clearing first keeps the previous sub-item's texts from staying when there is no pack or no
    // stored sub-item under this number.
    ClearSubItemFields();
    if (!currentPack_)
        return;
    if (const auto texts = comboSubItem(*currentPack_, UpDown1->value()))
        showSubItemTexts(*texts);
}

void TFrmCombos::ClearSubItemFields()
{
    for (QLineEdit* box : subItemBoxes()) {
        box->setEnabled(true);
        box->clear();
    }
}

void TFrmCombos::CalcSubItemFromIncl()
{
    // All eleven boxes go in and come back, so the other prices follow the typed inclusive price.
    showSubItemTexts(recalculatedFromIncl(subItemTexts()));
}

void TFrmCombos::showGroup()
{
    listGroupItems(items_, core::GroupCodeOf(cboGroups->currentText().toStdString()));
}

void TFrmCombos::showPack(const ComboPack& pack)
{
    // Set before reloadPacks, which looks for this number to place the grid.
    currentPack_ = pack.plunumber;
    LabeledEdit12->setText(qText(text::floatToStr(pack.plunumber)));
    LabeledEdit13->setText(qText(pack.description));
    reloadPacks();
}

void TFrmCombos::reloadPacks()
{
    listComboPacks(packs_);
    int current = 0;  // the first pack when none is current
    // The grid is put back on the current pack after the rows are replaced. Moving it here does
    // not run choosePack, which is tied to double clicks and keys, so callers refresh the boxes
    // themselves where needed.
    for (int row = 0; row < packs_.rowCount(); ++row)
        if (currentPack_ && packs_.value(row, field::StockCom::Plunumber).asFloat() == *currentPack_)
            current = row;
    if (packs_.rowCount() > 0)
        DBGrid2->setCurrentIndex(packs_.index(current, 0));
}

SubItemTexts TFrmCombos::subItemTexts() const
{
    SubItemTexts texts;
    const auto boxes = subItemBoxes();
    // Boxes and texts are paired by position alone: index 3 is LabeledEdit4 and
    // SubItemTexts::quantity. A change to one list needs the same change in the other.
    for (std::size_t box = 0; box < boxes.size(); ++box)
        texts.*kBoxTexts.at(box) = widgets::textOf(*boxes.at(box));
    return texts;
}

void TFrmCombos::showSubItemTexts(const SubItemTexts& texts)
{
    const auto boxes = subItemBoxes();
    // setText would move the cursor to the end, which would disturb typing in the inclusive price
    // during a recalculation.
    for (std::size_t box = 0; box < boxes.size(); ++box)
        if (boxes.at(box)->text() != qText(texts.*kBoxTexts.at(box)))  // the box being typed in keeps its cursor
            boxes.at(box)->setText(qText(texts.*kBoxTexts.at(box)));
}

std::array<QLineEdit*, 11> TFrmCombos::subItemBoxes() const
{
    return {LabeledEdit1, LabeledEdit2, LabeledEdit3, LabeledEdit4, LabeledEdit5, LabeledEdit6,
            LabeledEdit7, LabeledEdit8, LabeledEdit9, LabeledEdit10, LabeledEdit11};
}

}  // namespace qem::backoffice::stock
