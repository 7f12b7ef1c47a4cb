#pragma once
// TSetmasterpass: the master-password protection of one feature. The window shows whether a
// master password is set and whether the feature is protected; the logic is the core's
// FeatureProtectionSetup, which applies an accepted change when the window has closed.

#include "backoffice/core/featurelock.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qem::backoffice::app {

class TSetmasterpass final : public QDialog {
    Q_OBJECT

public:
    explicit TSetmasterpass(core::FeatureProtectionSetup& setup, QWidget* parent = nullptr);

    QLineEdit* edt1;
    QPushButton* ChangePassword;
    QCheckBox* chk1;
    QPushButton* CloseButton;

private:
    void showPasswordState();

    core::FeatureProtectionSetup& setup_;
};

}  // namespace qem::backoffice::app
