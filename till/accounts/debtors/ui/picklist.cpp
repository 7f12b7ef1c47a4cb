/*
 * Fits the shared pick list out for account rows and can add a choice of sort order above them.
 */
#include "till/accounts/debtors/ui/picklist.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QTableView>

namespace qem::till::accounts::debtors {

AccountPickList::AccountPickList(const QString& caption, RowList rows, QWidget* parent)
    : PickList(caption, std::move(rows.columns), std::move(rows.rowsIn), parent)
{
    addButton(QDialogButtonBox::Cancel, QStringLiteral("btnCancel"), QStringLiteral("Cancel"));
    fitToContents();
}

void AccountPickList::offerSortOrders(std::function<void(bool alphabetical)> orderChosen)
{
    rbNum = new QRadioButton(QStringLiteral("Short Numeric"), this);
    rbNum->setObjectName(QStringLiteral("rbNum"));
    rbalpha = new QRadioButton(QStringLiteral("Sort Alfabetical"), this);
    rbalpha->setObjectName(QStringLiteral("rbalpha"));
    rbNum->setChecked(true);
    auto* orders = new QHBoxLayout;
    orders->addWidget(rbNum);
    orders->addWidget(rbalpha);
    addAbove(orders);
    // The two buttons exclude each other, so rbNum toggles on either change and one connection
    // covers both. orderChosen runs before reload, so that the rows are listed in the new order;
    // the focus then returns to the grid, where Enter picks.
    connect(rbNum, &QRadioButton::toggled, this, [this, orderChosen = std::move(orderChosen)](bool numeric) {
        orderChosen(!numeric);
        reload();
        grid()->setFocus();
    });
}

}  // namespace qem::till::accounts::debtors
