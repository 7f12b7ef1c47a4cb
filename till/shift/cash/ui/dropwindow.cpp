/*
 * Lets the cashier book a cash drop, either by typing an amount or by counting denominations, as
 * CashDrop decides when the window is built. Each key or choice is passed to CashDrop, and the
 * labels and the amount are refreshed from its answers, so no money is worked out here. In
 * counting mode the path runs from the pay type grid to the count cells and on to the amount.
 * Enter in the amount and the OK button book through the same handler, which closes the window
 * only when CashDrop says so.
 */
#include "till/shift/cash/ui/dropwindow.h"

#include "common/widgets/enterkey.h"
#include "till/shift/cash/ui/qtext.h"
#include "common/widgets/rowpicker.h"
#include "till/shift/cash/amounttext.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <array>

namespace qem::till::shift::cash {

namespace {

// These labels sit at fixed positions outside any layout, so nothing else would size them to their
// text.
QLabel* fixedLabel(const char* caption, QWidget* parent, int left, int top)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

struct GridColumn {
    const char* title;
    int width;
};

// The order must match the cells built in fillPayTypeGrid(), which fills the columns by position.
constexpr GridColumn kPayTypeColumns[] = {{"Number", 26}, {"Description", 107}, {"Drop", 51},
                                          {"Amount", 87}, {"Amount Drop ", 99},  {"Count", 47}};

// A flag that was never set shows as blank, which keeps it apart from "False".
QString flagText(const std::optional<bool>& flag)
{
    if (!flag)
        return {};
    return *flag ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace

TfrmDrop::TfrmDrop(CashDrop& drop, QWidget* parent) : QDialog(parent), drop_(drop)
{
    setWindowTitle(QStringLiteral("Cash Drop"));
    // Asking for a custom frame with just a title leaves out the close button, so the mouse closes
    // the window through OK or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    // Must come first, since the steps below fill, hide or move the widgets it creates.
    buildControls();
    fillPayTypeGrid();
    if (drop_.countingMode()) {
        fillDenominationGrid();
        // Stays disabled until the first count is typed; StringGrid1KeyUp() enables it.
        edCashDropped->setEnabled(false);
        DBGrid1->setVisible(drop_.payTypeGridShown());
    } else {
        layOutPlainMode();
    }
    Label3->setText(toQString(drop_.availableText()));
}

void TfrmDrop::buildControls()
{
    resize(640, 340);
    fixedLabel("Amount to Drop :", this, 8, 10);
    lblCashOn = new QLabel(toQString(drop_.cashOnText()), this);
    lblCashOn->setObjectName("lblCashOn");
    lblCashOn->setGeometry(130, 10, 160, 20);
    lblPaymentType = fixedLabel("Payment Type", this, 300, 10);
    cbodrop = new QComboBox(this);
    cbodrop->setObjectName("cbodrop");
    // "Cheque" stands on both sides of "Cash", so one step up or down from the starting entry
    // picks it. cbodropChange() goes by the text, so both entries mean the same.
    cbodrop->addItems({QStringLiteral("Cheque"), QStringLiteral("Cash"), QStringLiteral("Cheque")});
    // Set before the change signal is connected below, so choosing the starting entry does not
    // call cbodropChange().
    cbodrop->setCurrentIndex(1);
    cbodrop->setGeometry(400, 8, 120, 22);
    lblPaymentType->setVisible(drop_.tenderChoiceShown());
    cbodrop->setVisible(drop_.tenderChoiceShown());

    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setGeometry(8, 36, 440, 120);
    makeRowPicker(DBGrid1);
    Label3 = new QLabel(this);
    Label3->setObjectName("Label3");
    Label3->setGeometry(456, 36, 180, 20);

    // Row 0 shows the denominations and row 1 takes the counts. The extra column at the left is
    // for the caption.
    StringGrid1 = new QTableWidget(2, kDenominations + 1, this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setGeometry(8, 164, 624, 66);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    fixedLabel("Use TabKey to move to next moneytype, and ENTER key to post Drop ", this, 8, 238);
    amountDroppedLabel_ = fixedLabel("Amount Dropped :", this, 8, 264);
    edCashDropped = new QLineEdit(this);
    edCashDropped->setObjectName("edCashDropped");
    edCashDropped->setGeometry(130, 262, 120, 22);
    BitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn2->setGeometry(8, 300, 80, 28);
    BitBtn1 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn1->setGeometry(96, 300, 80, 28);
    // In a dialog Qt makes push buttons auto-default, and Enter in a field could then press OK as
    // well as run the field's own handler.
    for (QPushButton* button : {BitBtn2, BitBtn1})
        button->setAutoDefault(false);

    connect(cbodrop, &QComboBox::currentIndexChanged, this, [this] { cbodropChange(); });
    widgets::onEnterKey(cbodrop, [this] { cbodropKeyPress(); });
    widgets::onEnterKey(DBGrid1, [this] { DBGrid1KeyPress(); });
    widgets::onEnterKey(edCashDropped, [this] { edCashDroppedKeyPress(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { edCashDroppedKeyPress(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmDrop::fillPayTypeGrid()
{
    DBGrid1->setColumnCount(static_cast<int>(std::size(kPayTypeColumns)));
    for (int column = 0; column < DBGrid1->columnCount(); ++column) {
        const GridColumn& shown = kPayTypeColumns[column];
        DBGrid1->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromLatin1(shown.title)));
        DBGrid1->setColumnWidth(column, shown.width);
    }
    const auto payTypes = drop_.payTypes();
    DBGrid1->setRowCount(static_cast<int>(payTypes.size()));
    for (int row = 0; row < DBGrid1->rowCount(); ++row) {
        const ShiftPayType& payType = payTypes[static_cast<std::size_t>(row)];
        const QString cells[] = {toQString(payType.number),       toQString(payType.description),
                                 flagText(payType.cashDrop), toQString(plainAmount(payType.amount)),
                                 toQString(plainAmount(payType.drop)), toQString(payType.count)};
        for (int column = 0; column < DBGrid1->columnCount(); ++column)
            DBGrid1->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // Selecting a row also makes it the current one, which DBGrid1KeyPress() reads.
    if (DBGrid1->rowCount() > 0)
        DBGrid1->selectRow(0);
}

void TfrmDrop::fillDenominationGrid()
{
    StringGrid1->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Count")));
    for (int column = 1; column <= kDenominations; ++column) {
        StringGrid1->setColumnWidth(column, 30);
        // Columns count from 1 because column 0 is the caption, while the denominations count from
        // 0: column 1 shows denominations()[0].
        StringGrid1->setItem(0, column, new QTableWidgetItem(toQString(drop_.denominations()[column - 1].valueText)));
        auto* cell = new QLineEdit(StringGrid1);
        cell->setObjectName(QStringLiteral("Count%1").arg(column));
        StringGrid1->setCellWidget(1, column, cell);
        // textEdited fires only for the user's own typing, so clearing a cell from
        // StringGrid1KeyUp() does not call that handler again.
        connect(cell, &QLineEdit::textEdited, this, [this] { StringGrid1KeyUp(); });
        widgets::onEnterKey(cell, [this] { edCashDropped->setFocus(); });
    }
    StringGrid1->setColumnWidth(0, 44);
    // The amount shows what was counted.
    edCashDropped->setReadOnly(true);
}

void TfrmDrop::layOutPlainMode()
{
    StringGrid1->hide();
    DBGrid1->hide();
    edCashDropped->setEnabled(true);
    // With both grids hidden, the amount and the buttons move up into their space and the window
    // shrinks to 200 high.
    amountDroppedLabel_->move(8, 52);
    edCashDropped->move(130, 50);
    BitBtn2->move(8, 100);
    BitBtn1->move(96, 100);
    resize(width(), 200);
}

QLineEdit* TfrmDrop::countCell(int column) const
{
    // Null when the column has no count cell, as in plain mode, where the cells are never made.
    return qobject_cast<QLineEdit*>(StringGrid1->cellWidget(1, column));
}

void TfrmDrop::cbodropChange()
{
    drop_.chooseTender(cbodrop->currentText() == QLatin1String("Cheque") ? DropTender::Cheque : DropTender::Cash);
    lblCashOn->setText(toQString(drop_.cashOnText()));
}

void TfrmDrop::cbodropKeyPress()
{
    // Enter settles the tender: the box is locked for the rest of this opening and the cashier
    // goes on to the amount.
    cbodrop->setEnabled(false);
    edCashDropped->setFocus();
}

void TfrmDrop::DBGrid1KeyPress()
{
    // Pay type positions start at 1 and grid rows at 0, so the first row is sent as 1. A refused
    // choice leaves the grid enabled for another.
    if (!drop_.choosePayType(DBGrid1->currentRow() + 1))
        return;
    Label3->setText(toQString(drop_.availableText()));
    // The pay type is fixed from here on, so the counts that follow belong to one pay type.
    DBGrid1->setEnabled(false);
    if (QLineEdit* first = countCell(1))
        first->setFocus();
}

void TfrmDrop::StringGrid1KeyUp()
{
    // All the counts are sent again on each edit, so the amount is worked out afresh and cannot
    // drift from the cells.
    std::array<std::string, kDenominations> counts;
    for (int column = 1; column <= kDenominations; ++column)
        counts[column - 1] = countCell(column)->text().toStdString();
    const CashDrop::Counted counted = drop_.count(counts);
    // The cleared column counts from 1 like the grid; 0 means that no cell has to be emptied.
    if (counted.clearedColumn > 0)
        countCell(counted.clearedColumn)->clear();
    edCashDropped->setEnabled(true);
    edCashDropped->setText(toQString(counted.amountText));
}

void TfrmDrop::edCashDroppedKeyPress()
{
    const CashDrop::Booked booked = drop_.book(edCashDropped->text().toStdString());
    if (booked.clearAmount)
        edCashDropped->clear();
    // Once a drop has been recorded the flag stays true, even if a later attempt in the same
    // window fails or is cancelled.
    stopsDropWarning_ = stopsDropWarning_ || booked.stopsDropWarning;
    // The window stays open for another try until the booking says it closes.
    if (!booked.closes)
        return;
    Label3->clear();
    accept();
}

}  // namespace qem::till::shift::cash
