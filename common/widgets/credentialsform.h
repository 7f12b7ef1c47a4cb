#pragma once
// The form of the log-in dialogs: a user name and a masked password with their labels, an OK
// button and, where the dialog has one, a Cancel button. Enter in the user name moves on; Enter in
// the password moves on and runs the dialog's check, as OK does.

#include <QDialog>
#include <QString>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qem::widgets {

class CredentialsForm : public QDialog {
    Q_OBJECT

public:
    struct Texts {
        QString caption;
        QString userName = QStringLiteral("Enter User name:");
        QString password = QStringLiteral("Enter password:");
        // The Cancel button's name; empty for a dialog without one.
        QString cancelName;
    };

    QLineEdit* userNameEdit() const { return username_; }
    QLineEdit* passwordEdit() const { return password_; }
    QPushButton* okButton() const { return ok_; }

protected:
    CredentialsForm(const Texts& texts, QWidget* parent);

    // Runs on OK and on Enter in the password.
    virtual void runCheck() = 0;
    // A key typed into the user name before the field gets it; true when the dialog took it.
    virtual bool userNameKey(const QKeyEvent& /*key*/) { return false; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* userNameLabel_;
    QLabel* passwordLabel_;
    QLineEdit* username_;
    QLineEdit* password_;
    QPushButton* ok_;
};

}  // namespace qem::widgets
