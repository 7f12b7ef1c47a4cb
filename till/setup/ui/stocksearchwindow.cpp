#include "till/setup/ui/stocksearchwindow.h"

#include "common/widgets/gridfit.h"
#include "common/widgets/rowpicker.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace qem::setup {

namespace {

QTableWidgetItem* cell(const std::string& text)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}  // namespace

TfrmSearchMain::TfrmSearchMain(const TillSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), grid_(new QTableWidget(this)), ok_(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(QStringLiteral("Search Stock"));
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    ok_->setObjectName(QStringLiteral("BitBtn2"));
    grid_->setColumnCount(3);
    grid_->setHorizontalHeaderLabels({QStringLiteral("Plunumber"), QStringLiteral("Description"),
                                      QStringLiteral("SellingPrice")});
    makeRowPicker(grid_);
    grid_->installEventFilter(this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BitBtn1"));
    ok_->setAutoDefault(false);
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(grid_);
    column->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &TfrmSearchMain::choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSearchMain::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    search_.clear();
    chosen_.reset();
    loadRows();
    grid_->setFocus();
}

void TfrmSearchMain::hideEvent(QHideEvent* event)
{
    search_.clear();
    QDialog::hideEvent(event);
}

void TfrmSearchMain::loadRows()
{
    rows_ = stockSearchRows(settings_);
    grid_->setRowCount(static_cast<int>(rows_.size()));
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const StockSearchRow& item = rows_[static_cast<std::size_t>(row)];
        grid_->setItem(row, 0, cell(item.Plunumber));
        grid_->setItem(row, 1, cell(item.Description));
        grid_->setItem(row, 2, cell(item.SellingPrice));
    }
    fitGridToContents(*grid_);
    if (!rows_.empty())
        grid_->setCurrentCell(0, 0);
}

bool TfrmSearchMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != grid_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    bool typed = false;
    if (key->key() == Qt::Key_Backspace) {
        search_.backspace();
        typed = true;
    } else if (text.size() == 1 && text.front().isLetterOrNumber()) {
        search_.letter(text.front().toLatin1());
        typed = true;
    }
    if (!typed)
        return QDialog::eventFilter(watched, event);
    moveToText();
    return true;
}

void TfrmSearchMain::moveToText()
{
    setWindowTitle(QString::fromStdString(search_.text()));
    if (rows_.empty())
        return;
    const int row = static_cast<int>(nearestRow(rows_, search_.text()));
    grid_->setCurrentCell(row, std::max(grid_->currentColumn(), 0));
}

void TfrmSearchMain::choose()
{
    if (const QTableWidgetItem* item = grid_->currentItem())
        chosen_ = item->text().toStdString();
    search_.clear();
    accept();
}

}  // namespace qem::setup
