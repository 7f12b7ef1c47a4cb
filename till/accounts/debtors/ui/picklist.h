#pragma once
// The account windows' searches: a pick list of account rows under a caption with a Cancel
// button; Enter closes the list with the selected cell, Cancel (or Escape) without one.

#include "common/tablemodel/ui/picklist.h"
#include "till/accounts/debtors/accountlists.h"

#include <functional>

class QRadioButton;

namespace qem::till::accounts::debtors {

class AccountPickList final : public tablemodel::PickList {
public:
    AccountPickList(const QString& caption, RowList rows, QWidget* parent = nullptr);

    // The sort buttons "Short Numeric" (chosen at first) and "Sort Alfabetical"; a change tells
    // `orderChosen` and lists the rows again.
    void offerSortOrders(std::function<void(bool alphabetical)> orderChosen);
    QRadioButton* rbNum = nullptr;
    QRadioButton* rbalpha = nullptr;
};

}  // namespace qem::till::accounts::debtors
