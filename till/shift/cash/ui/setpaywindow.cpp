/*
 * Shows the configured pay types as a grid of text cells and passes edits to the PayTypeSetup one
 * row at a time. Typing changes the grid alone; Enter or a click on a cell reads the row back with
 * gridRow and posts it. After a successful post the stored rows are compared with the grid, which
 * is rebuilt if they differ. OK and Cancel both just close the window, so Cancel does not take
 * back a posted row.
 */
#include "till/shift/cash/ui/setpaywindow.h"

#include "common/widgets/enterkey.h"
#include "till/shift/cash/ui/qtext.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qem::till::shift::cash {

namespace {

// The values index kSetPayColumns and the cells array in showRows, so all three must keep the same
// order.
enum Column { NumberColumn, DescriptionColumn, CashDropColumn, CardColumn };

struct SetPayColumn {
    const char* title;
    int width;
};

// The grid takes its column count from this array. The widths add up to 499, which fits the
// window's 560.
constexpr SetPayColumn kSetPayColumns[] = {
    {"Number", 54}, {"Description", 140}, {"Add To Cash Totals", 152}, {"Add To Card Total", 153}};

// The pick list of the two flag columns.
class FlagPickList final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* list = new QComboBox(parent);
        list->addItems({QStringLiteral("True"), QStringLiteral("False")});
        return list;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // An empty flag matches neither entry, so the list then stays on its first one, True.
        static_cast<QComboBox*>(editor)->setCurrentText(index.data().toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }
};

}  // namespace

TfrmSetPay::TfrmSetPay(PayTypeSetup& setup, QWidget* parent) : QDialog(parent), setup_(setup)
{
    setWindowTitle(QStringLiteral("Set New Pay Types"));
    setModal(true);
    DBGrid1 = new QTableWidget(0, static_cast<int>(std::size(kSetPayColumns)), this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->verticalHeader()->hide();
    // A single click opens no editor, which leaves it free to post the row through cellClicked.
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    for (int column = 0; column < DBGrid1->columnCount(); ++column) {
        const SetPayColumn& shown = kSetPayColumns[column];
        DBGrid1->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromLatin1(shown.title)));
        DBGrid1->setColumnWidth(column, shown.width);
    }
    // A view does not own its delegates, so the grid is made the parent that frees this one. Both
    // flag columns share it.
    auto* flags = new FlagPickList(DBGrid1);
    DBGrid1->setItemDelegateForColumn(CashDropColumn, flags);
    DBGrid1->setItemDelegateForColumn(CardColumn, flags);

    auto* hint = new QLabel(QStringLiteral("Please press the Enter Key to save changes"), this);
    hint->setStyleSheet(QStringLiteral("color: red;"));
    BitBtn3 = new QPushButton(QStringLiteral("New PayType"), this);
    BitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1 = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {BitBtn3, BitBtn2, BitBtn1}) {
        // Buttons in a QDialog are auto-default, and Enter could press one of them; here Enter has
        // to post the row instead.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1);
    layout->addWidget(hint);
    layout->addLayout(buttons);
    resize(560, 400);

    widgets::onEnterKey(DBGrid1, [this] { DBGrid1KeyPress(); });
    // Enter in a cell's editor ends the edit and posts the row at once.
    const auto postOnEnter = [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
        // Qt's delegate sends this hint for Enter, after committing the editor's text to the cell,
        // so the post reads the new value. Tab and loss of focus close the editor with other hints
        // and post nothing.
        if (hint == QAbstractItemDelegate::SubmitModelCache)
            DBGrid1KeyPress();
    };
    // Number and Description use the grid's own delegate and the flag columns use theirs, so both
    // need the connection.
    connect(DBGrid1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, postOnEnter);
    connect(flags, &QAbstractItemDelegate::closeEditor, this, postOnEnter);
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int row, int) { DBGrid1CellClick(row); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    showRows(setup_.rows());
}

// Rebuilds every cell; setItem deletes the item it replaces. Grid rows count from 0 and the
// setup's positions from 1, so row 6 asks whether position 7 is editable.
void TfrmSetPay::showRows(const std::vector<ConfiguredPayType>& rows)
{
    DBGrid1->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < DBGrid1->rowCount(); ++row) {
        const ConfiguredPayType& payType = rows[static_cast<std::size_t>(row)];
        const QString cells[] = {toQString(payType.number), toQString(payType.description), toQString(payType.cashDrop),
                                 toQString(payType.card)};
        // The fixed tenders take no edits.
        const Qt::ItemFlags flags = PayTypeSetup::editable(row + 1)
                                        ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
                                        : Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        for (int column = 0; column < DBGrid1->columnCount(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setFlags(flags);
            DBGrid1->setItem(row, column, item);
        }
    }
}

ConfiguredPayType TfrmSetPay::gridRow(int row) const
{
    auto cell = [this, row](int column) {
        // A cell without an item reads as empty text, so a row outside the grid gives four empty
        // strings.
        const QTableWidgetItem* item = DBGrid1->item(row, column);
        return item ? item->text().toStdString() : std::string();
    };
    return {cell(NumberColumn), cell(DescriptionColumn), cell(CashDropColumn), cell(CardColumn)};
}

void TfrmSetPay::showStoredRows(const std::string& currentNumber)
{
    const auto rows = setup_.rows();
    // The counts are compared first, which keeps the loop from indexing past the stored rows. When
    // nothing differs, the grid and its current cell are left alone.
    bool same = static_cast<int>(rows.size()) == DBGrid1->rowCount();
    for (int row = 0; same && row < DBGrid1->rowCount(); ++row)
        same = rows[static_cast<std::size_t>(row)] == gridRow(row);
    if (same)
        return;
    showRows(rows);
    // The rebuilt grid may hold the row elsewhere, so it is found again by its number, not by its
    // old index.
    selectNumber(currentNumber);
}

void TfrmSetPay::selectNumber(const std::string& number)
{
    for (int row = 0; row < DBGrid1->rowCount(); ++row)
        if (gridRow(row).number == number)
            DBGrid1->setCurrentCell(row, NumberColumn);
}

// Posts the current row, which is -1 when no cell is current. A refused post skips the redraw, so
// the cashier's typing stays: renumbering 8 to 7 while 7 exists leaves 7 in the grid and 8 in the
// setup.
void TfrmSetPay::DBGrid1KeyPress()
{
    const int row = DBGrid1->currentRow();
    if (row < 0)
        return;
    const ConfiguredPayType edited = gridRow(row);
    if (setup_.post(row + 1, edited))
        showStoredRows(edited.number);
}

// Posts the clicked row whether or not it was edited. The card flag goes as it stands, unlike the
// cash flag.
void TfrmSetPay::DBGrid1CellClick(int row)
{
    ConfiguredPayType clicked = gridRow(row);
    // The click commits the pick list's choice; an empty flag becomes False.
    clicked.cashDrop = clicked.cashDrop == "True" ? "True" : "False";
    if (setup_.post(row + 1, clicked))
        showStoredRows(clicked.number);
}

void TfrmSetPay::BitBtn3Click()
{
    // No number means no pay type was added, and the grid keeps its rows. Otherwise the new row is
    // selected by its number, ready for typing.
    if (const auto number = setup_.BitBtn3Click()) {
        showRows(setup_.rows());
        selectNumber(std::to_string(*number));
    }
    DBGrid1->setFocus();
}

}  // namespace qem::till::shift::cash
