/*
 * Two ways to find a stock item. The list window asks a lister for the rows in the order its radio
 * buttons give and reads the chosen row's number once it has closed. The typing window lists
 * nothing: each key handled goes into a search text of its own and moves the caller's tables
 * straight away, so its result is simply where the table stands at the end. The two functions at
 * the end run these windows modally and turn the outcome into an optional item number.
 */
#include "backoffice/stock/ui/itemsearchwindows.h"

#include "domain/stock/stocksearch.h"
#include "tables/fieldnames.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qem::backoffice::stock {

namespace {

QRadioButton* orderButton(const char* caption, const char* name, QWidget* parent)
{
    auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Backspace, a letter or a digit: the keys after which the search positions.
bool isSearchKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Backspace || (key.text().size() == 1 && key.text().front().isLetterOrNumber());
}

}  // namespace

// The lister given to the base reads scope_ and rbNumeric, which are initialised only after the
// base, so it must not run before the constructor body.
TfrmSearchMain::TfrmSearchMain(StockSearchScope scope, QWidget* parent)
    : PickList(QStringLiteral("Search Stock"), domain::stock::stockSearchColumns(),
               [this](tablemodel::TableModel& rows) { listStockItems(scope_, order(), rows); }, parent),
      rbAlphabetic(orderButton("Sort Alphabetic", "rbAlphabetic", this)),
      rbNumeric(orderButton("Sort Numeric", "rbNumeric", this)),
      btnOk(addButton(QDialogButtonBox::Ok, QStringLiteral("btnOk"), QStringLiteral("OK"))),
      btnCancel(addButton(QDialogButtonBox::Cancel, QStringLiteral("btnCancel"), QStringLiteral("Cancel"))),
      scope_(std::move(scope))
{
    rbAlphabetic->setChecked(true);
    auto* orders = new QHBoxLayout;
    orders->addWidget(rbAlphabetic);
    orders->addWidget(rbNumeric);
    orders->addStretch();
    addAbove(orders);
    grid()->setSelectionBehavior(QAbstractItemView::SelectRows);
    searchOn(domain::stock::StockDescriptionColumn, kSearchMainKeys);
    fitToContents();
    // One connection is enough: the two buttons share a parent and exclude each other, so
    // rbAlphabetic toggles on a change in either direction. Before the window is visible a toggle
    // lists nothing.
    connect(rbAlphabetic, &QRadioButton::toggled, this, [this] {
        if (isVisible())
            reload();
    });
}

std::optional<double> TfrmSearchMain::chosenItem() const
{
    if (!chosenRow())
        return std::nullopt;
    return itemNumberAt(rows(), *chosenRow());
}

// The search positions by description: a key typed in number order lists alphabetically first.
bool TfrmSearchMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid() && event->type() == QEvent::KeyPress && rbNumeric->isChecked() &&
        isSearchKey(static_cast<const QKeyEvent&>(*event)))
        rbAlphabetic->setChecked(true);
    // The check above has already relisted the rows alphabetically, as toggled runs its handler at
    // once, so the base handles this same key on the new order.
    return PickList::eventFilter(watched, event);
}

StockOrder TfrmSearchMain::order() const
{
    return rbNumeric->isChecked() ? StockOrder::Numeric : StockOrder::Alphabetical;
}

Tfrmsearchplu::Tfrmsearchplu(std::vector<std::reference_wrapper<db::Table>> tables, QWidget* parent)
    : QDialog(parent), Edit1(new QLineEdit(this)), btnOk(new QPushButton(QStringLiteral("Ok"), this)),
      tables_(std::move(tables)), search_(kSearchPluKeys)
{
    setWindowTitle(QStringLiteral("Type Description Of Item"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    Edit1->installEventFilter(this);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Description :"), this));
    row->addWidget(Edit1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(btnOk, 0, Qt::AlignRight);
    // After OK searchText() is empty, while leaving the window another way keeps it. The tables
    // stay on the rows they reached in both cases.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        search_.clear();
        accept();
    });
}

// The search text takes letters and blanks only; the edit still shows every key as typed.
bool Tfrmsearchplu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Edit1 || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() == Qt::Key_Backspace)
        search_.backspace();
    else if (key.text().size() == 1)
        search_.type(key.text().front().toLatin1());
    else
        return false;
    // Returning false lets the edit take the key as well. The filter runs before the edit changes,
    // so Edit1 does not hold the new character yet and search_ supplies the text.
    for (db::Table& table : tables_)
        moveToNearestDescription(table, search_.text());
    return false;
}

std::optional<double> chooseStockItem(const StockSearchScope& scope, QWidget* parent)
{
    TfrmSearchMain window(scope, parent);
    window.exec();
    return window.chosenItem();
}

std::optional<double> searchItemByDescription(db::Table& stock, QWidget* parent)
{
    Tfrmsearchplu window({stock}, parent);
    window.exec();
    // How the window was closed makes no difference here. The empty check comes first because the
    // field is read from the row the table stands on.
    if (stock.isEmpty())
        return std::nullopt;
    return stock.fieldByName(field::Stock::Plunumber).asFloat();
}

}  // namespace qem::backoffice::stock
