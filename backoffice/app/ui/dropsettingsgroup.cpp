/*
 * Edits the coin and note denominations and one check box on top of the settings file. open()
 * reads the file into the widgets with their signals blocked. After that, a change to a cell or to
 * the box calls write(), which gathers the whole group through shown() and stores all of it, not
 * just the changed value.
 */
#include "backoffice/app/ui/dropsettingsgroup.h"

#include "common/widgets/windowparts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <array>
#include <string>

namespace qem::backoffice::app {

using widgets::named;
using widgets::qText;

namespace {

constexpr int kGridRows = core::kDropRows + 1;  // the header row, then one per denomination
constexpr int kValueColumn = 1;

QTableWidget* makeGrid(QWidget* parent, const char* name)
{
    auto* grid = named(new QTableWidget(kGridRows, 2, parent), name);
    // Both headers are hidden because row 0 and column 0 of the grid itself carry the titles.
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    return grid;
}

// A cell that shows a title and takes no typing.
QTableWidgetItem* titleCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

void fill(QTableWidget& grid, const std::array<std::string, core::kDropRows>& values)
{
    // setItem() emits itemChanged, which is connected to write(): without the block, the first
    // cell set would store a half-filled grid over the values being loaded.
    const QSignalBlocker quiet(grid);
    grid.setItem(0, 0, titleCell(QStringLiteral("Count")));
    grid.setItem(0, kValueColumn, titleCell(QStringLiteral("UnitType")));
    for (int row = 1; row < kGridRows; ++row) {
        grid.setItem(row, 0, titleCell(QStringLiteral("Type%1").arg(row)));
        // Row 0 is the header, so row 1, "Type1", takes values[0]. The grid owns the item and
        // deletes the one it replaces.
        grid.setItem(row, kValueColumn, new QTableWidgetItem(qText(values[static_cast<std::size_t>(row - 1)])));
    }
}

std::array<std::string, core::kDropRows> valuesOf(const QTableWidget& grid)
{
    std::array<std::string, core::kDropRows> values;
    for (int row = 1; row < kGridRows; ++row) {
        const QTableWidgetItem* cell = grid.item(row, kValueColumn);
        // A cell with no item reads as an empty text.
        values[static_cast<std::size_t>(row - 1)] = cell ? cell->text().toStdString() : std::string();
    }
    return values;
}

}  // namespace

TDropSettingsGroup::TDropSettingsGroup(QWidget* parent)
    : QGroupBox(tr("Shisft recon settings"), parent),
      coins_(makeGrid(this, "Coins")),
      notes_(makeGrid(this, "Notes")),
      include_(named(new QCheckBox(tr("Includes Cash Drops at Cash Breakdown"), this), "cbInclude")),
      cancel_(named(new QPushButton(tr("Cancel"), this), "btnCancel"))
{
    setObjectName(QStringLiteral("gbRecon"));
    cancel_->setAutoDefault(false);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Coins"), this), 0, 0);
    layout->addWidget(new QLabel(tr("Notes"), this), 0, 1);
    layout->addWidget(coins_, 1, 0);
    layout->addWidget(notes_, 1, 1);
    layout->addWidget(include_, 2, 0, 1, 2);
    layout->addWidget(cancel_, 3, 1, Qt::AlignRight);
    for (QTableWidget* grid : {coins_, notes_})
        connect(grid, &QTableWidget::itemChanged, this, &TDropSettingsGroup::write);
    connect(include_, &QCheckBox::toggled, this, &TDropSettingsGroup::write);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // Undoes nothing: earlier changes are in the file already, and the group's present state
        // is stored once more before it hides.
        write();
        hide();
    });
    // An explicit hide keeps the group out of sight when the company window is shown, until open()
    // shows it.
    hide();
}

void TDropSettingsGroup::open()
{
    const core::DropDenominations stored = core::readDropDenominations();
    fill(*coins_, stored.coins);
    fill(*notes_, stored.notes);
    {
        const QSignalBlocker quiet(include_);
        include_->setChecked(stored.includeDrops);
    }
    show();
    coins_->setFocus();
}

core::DropDenominations TDropSettingsGroup::shown() const
{
    return {valuesOf(*coins_), valuesOf(*notes_), include_->isChecked()};
}

void TDropSettingsGroup::write() const
{
    core::writeDropDenominations(shown());
}

}  // namespace qem::backoffice::app
