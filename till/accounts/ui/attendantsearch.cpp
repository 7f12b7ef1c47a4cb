#include "till/accounts/ui/attendantsearch.h"

#include "common/widgets/rowpicker.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include <exception>

namespace qem::accounts {
namespace {

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}  // namespace

TfrmAttendantSearch::TfrmAttendantSearch(const Attendants& attendants, QWidget* parent)
    : QDialog(parent), grid_(new QTableWidget(this)), ok_(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(QStringLiteral("Search Attendant"));
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    ok_->setObjectName(QStringLiteral("btnOKAtt"));
    grid_->setColumnCount(3);
    grid_->setHorizontalHeaderLabels({QStringLiteral("AttendantName"), QStringLiteral("AttendantNo"),
                                      QStringLiteral("Status")});
    makeRowPicker(grid_);

    std::vector<AttendantRecord> rows;
    try {
        rows = attendants.all();
    } catch (const std::exception&) {
        // Nothing to pick from; the cashier types the name instead.
    }
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        grid_->setItem(r, 0, cell(QString::fromStdString(row.name)));
        grid_->setItem(r, 1, cell(QString::number(row.number)));
        grid_->setItem(r, 2, cell(row.status ? QStringLiteral("True") : QStringLiteral("False")));
    }
    if (grid_->rowCount() > 0)
        grid_->setCurrentCell(0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(ok_, 0, Qt::AlignRight);
    connect(ok_, &QPushButton::clicked, this, &TfrmAttendantSearch::choose);
}

void TfrmAttendantSearch::choose()
{
    if (const QTableWidgetItem* item = grid_->currentItem())
        chosen_ = item->text().toStdString();
    accept();
}

}  // namespace qem::accounts
