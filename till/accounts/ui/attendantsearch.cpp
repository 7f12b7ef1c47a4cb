#include "till/accounts/ui/attendantsearch.h"

#include "common/widgets/rowpicker.h"

#include <QHeaderView>
#include <QHBoxLayout>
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

TfrmAttendantSearch::TfrmAttendantSearch(const Attendants& attendants, QWidget* parent, AttendantList list)
    : QDialog(parent), grid_(new QTableWidget(this)), ok_(new QPushButton(QStringLiteral("OK"), this))
{
    const bool byName = list == AttendantList::ByName;
    setWindowTitle(byName ? QStringLiteral("Search Attendant") : QStringLiteral("Search Attendants"));
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    ok_->setObjectName(byName ? QStringLiteral("btnOKAtt") : QStringLiteral("btnOk"));
    grid_->setColumnCount(3);
    const int nameColumn = byName ? 0 : 1;
    const int numberColumn = byName ? 1 : 0;
    QStringList titles(3);
    titles[nameColumn] = QStringLiteral("AttendantName");
    titles[numberColumn] = QStringLiteral("AttendantNo");
    titles[2] = QStringLiteral("Status");
    grid_->setHorizontalHeaderLabels(titles);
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
        grid_->setItem(r, nameColumn, cell(QString::fromStdString(row.name)));
        grid_->setItem(r, numberColumn, cell(QString::number(row.number)));
        grid_->setItem(r, 2, cell(row.status ? QStringLiteral("True") : QStringLiteral("False")));
    }
    if (grid_->rowCount() > 0)
        grid_->setCurrentCell(0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    if (!byName) {
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setObjectName(QStringLiteral("btnCancel"));
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(cancel);
    }
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &TfrmAttendantSearch::choose);
}

void TfrmAttendantSearch::choose()
{
    if (const QTableWidgetItem* item = grid_->currentItem())
        chosen_ = item->text().toStdString();
    accept();
}

}  // namespace qem::accounts
