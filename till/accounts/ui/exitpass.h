#pragma once
// TfrmExitPass: asked by the quick exit when the cashier lacks the quick-exit right. The till may
// close when the password typed is that of a person who holds the right; the window closes on OK
// either way, silently.

#include "till/accounts/cashierlogin.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace qem::till::accounts {

class TfrmExitPass final : public QDialog {
    Q_OBJECT

public:
    // The caller sets the caption (the time now) before showing it.
    explicit TfrmExitPass(const CashierLogin& login, QWidget* parent = nullptr);

    QLineEdit* passwordEdit() const { return password_; }
    QPushButton* okButton() const { return ok_; }
    bool closeAllowed() const { return closeAllowed_; }

private:
    void confirm();

    const CashierLogin* login_;
    QLineEdit* password_;
    QPushButton* ok_;
    bool closeAllowed_ = false;
};

}  // namespace qem::till::accounts
