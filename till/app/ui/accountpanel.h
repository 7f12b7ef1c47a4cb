#pragma once
// pnlAccounts: the account identified by a tag at a pump, with its balance and credit limit,
// while it waits for the cashier.

#include "till/accounts/tags/tagscreen.h"

#include <QFrame>

class QLabel;

namespace qem::till::app {

class AccountPanel final : public QFrame {
public:
    explicit AccountPanel(QWidget* parent);

    // The labels take the view; the panel is shown or hidden.
    void showAccount(const accounts::tags::AccountPanelView& view, bool visible);

    QLabel* lblAccNum;
    QLabel* lblAccName;
    QLabel* lblRegNum;
    QLabel* lblBalance;
    QLabel* lbllimit;
};

}  // namespace qem::till::app
