/*
 * Runs a dialog around a grid: each showing drops the last choice and search text, has the row
 * source refill the model and gives the grid the focus. An event filter sees the grid's keys
 * before the grid does and turns them into a choice, a search step or ordinary movement. Enter, a
 * double click and an accepting button all end in choose(), which records the current cell and
 * closes the dialog.
 */
#include "common/tablemodel/ui/picklist.h"

#include "common/tablemodel/ui/gridview.h"
#include "common/widgets/gridfit.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qem::tablemodel {

PickList::PickList(const QString& caption, std::vector<GridColumn> columns, RowSource rowsIn, QWidget* parent)
    : QDialog(parent), rows_(std::move(columns)), rowsIn_(std::move(rowsIn)), grid_(new QTableView(this)),
      buttons_(new QDialogButtonBox(this))
{
    setWindowTitle(caption);
    setModal(true);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    showRows(*grid_, rows_);
    grid_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(buttons_);
    connect(grid_, &QTableView::doubleClicked, this, [this] { choose(); });
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] { choose(); });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QPushButton* PickList::addButton(QDialogButtonBox::StandardButton role, const QString& objectName,
                                 const QString& caption)
{
    QPushButton* button = buttons_->addButton(role);
    button->setObjectName(objectName);
    button->setText(caption);
    // Enter belongs to the grid, which chooses; no button takes it first.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void PickList::addAbove(QLayout* controls) { static_cast<QVBoxLayout*>(layout())->insertLayout(0, controls); }

void PickList::searchOn(int column, SearchKeys keys)
{
    searchColumn_ = column;
    // A fresh TypeAhead also drops whatever was typed under the former keys.
    search_ = TypeAhead(keys);
}

void PickList::reload()
{
    rows_.clear();
    rowsIn_(rows_);
    if (fit_)
        fitGridToContents(*grid_);
    // Of four rows, row 3 becomes current with lastRow_ set and row 0 without it; an empty model
    // gets no current cell.
    if (rows_.rowCount() > 0)
        grid_->setCurrentIndex(rows_.index(lastRow_ ? rows_.rowCount() - 1 : 0, 0));
}

std::optional<std::string> PickList::pick()
{
    // The result code can be ignored: showEvent() empties chosenText_ and choose() alone fills it,
    // so a cancelled run returns nullopt.
    exec();
    return chosenText_;
}

void PickList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    chosenRow_.reset();
    chosenText_.reset();
    search_.clear();
    reload();
    grid_->setFocus();
}

void PickList::hideEvent(QHideEvent* event)
{
    search_.clear();
    QDialog::hideEvent(event);
}

bool PickList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != grid_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Tested before the search, so with anyKey_ set a letter chooses and does not reach the search
    // text. Keys without text, such as the arrows, go on to the grid.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || (anyKey_ && !key.text().isEmpty())) {
        choose();
        return true;
    }
    if (searchColumn_ >= 0 && searchKey(key))
        return true;
    return QDialog::eventFilter(watched, event);
}

// True when the key belongs to the search: Backspace, the keys it takes, and letters and digits
// it does not take (they add nothing).
bool PickList::searchKey(const QKeyEvent& key)
{
    const QString text = key.text();
    if (key.key() == Qt::Key_Backspace)
        search_.backspace();
    else if (text.size() != 1 || (!search_.type(text.front().toLatin1()) && !text.front().isLetterOrNumber()))
        return false;
    setWindowTitle(QString::fromStdString(search_.text()));
    // Without a current cell column() is -1, which the maximum turns into column 0.
    if (const int row = nearestRow(rows_, searchColumn_, search_.text()); row >= 0)
        grid_->setCurrentIndex(rows_.index(row, std::max(grid_->currentIndex().column(), 0)));
    return true;
}

void PickList::choose()
{
    const QModelIndex current = grid_->currentIndex();
    // With no current cell nothing is recorded, yet the dialog still closes as accepted; callers
    // must look at chosenRow() or chosenText(), not at the result alone.
    if (current.isValid()) {
        chosenRow_ = current.row();
        chosenText_ = rows_.text(current.row(), current.column()).toStdString();
    }
    search_.clear();
    accept();
}

}  // namespace qem::tablemodel
