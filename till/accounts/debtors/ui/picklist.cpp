#include "till/accounts/debtors/ui/picklist.h"

#include "common/widgets/gridfit.h"
#include "common/widgets/rowpicker.h"
#include "till/accounts/debtors/ui/windowparts.h"

#include <QKeyEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qem::debtors {

AccountPickList::AccountPickList(const QString& caption, const RowList& rows, QWidget* parent)
    : QDialog(parent), DBGrid1(new QTableWidget(this)), btnCancel(namedButton("btnCancel", QStringLiteral("Cancel"), this))
{
    setWindowTitle(caption);
    setModal(true);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    makeRowPicker(DBGrid1);
    DBGrid1->installEventFilter(this);
    QStringList titles;
    for (const std::string& title : rows.titles)
        titles << QString::fromStdString(title);
    DBGrid1->setColumnCount(titles.size());
    DBGrid1->setHorizontalHeaderLabels(titles);
    list(rows);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1);
    layout->addWidget(btnCancel, 0, Qt::AlignRight);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { choose(); });
}

void AccountPickList::list(const RowList& rows)
{
    rows_ = rows.rows;
    DBGrid1->setRowCount(static_cast<int>(rows_.size()));
    for (int r = 0; r < DBGrid1->rowCount(); ++r)
        for (int c = 0; c < DBGrid1->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(rows_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            DBGrid1->setItem(r, c, item);
        }
    if (DBGrid1->rowCount() > 0)
        DBGrid1->setCurrentCell(0, 0);
    fitGridToContents(*DBGrid1);
}

void AccountPickList::offerSortOrders(std::function<RowList(bool alphabetical)> rowsIn)
{
    rbNum = new QRadioButton(QStringLiteral("Short Numeric"), this);
    rbNum->setObjectName(QStringLiteral("rbNum"));
    rbalpha = new QRadioButton(QStringLiteral("Sort Alfabetical"), this);
    rbalpha->setObjectName(QStringLiteral("rbalpha"));
    rbNum->setChecked(true);
    auto* orders = new QHBoxLayout;
    orders->addWidget(rbNum);
    orders->addWidget(rbalpha);
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, orders);
    connect(rbNum, &QRadioButton::toggled, this, [this, rowsIn](bool numeric) {
        list(rowsIn(!numeric));
        DBGrid1->setFocus();
    });
}

std::optional<std::string> AccountPickList::pick()
{
    exec();
    return chosen_;
}

void AccountPickList::choose()
{
    const int row = DBGrid1->currentRow();
    if (const QTableWidgetItem* item = DBGrid1->currentItem()) {
        chosen_ = item->text().toStdString();
        row_ = rows_[static_cast<std::size_t>(row)];
    }
    accept();
}

bool AccountPickList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || (anyKey_ && !press->text().isEmpty())) {
            choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace qem::debtors
