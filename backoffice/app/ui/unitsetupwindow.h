#pragma once
// TfrmNewFcSetup: each unit's root path, permanent-data path, warehouse and, for the forecourt
// tills, tanks and pumps; every change goes straight into MivoBack.Ini.

#include "backoffice/core/unitsetup.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qem::backoffice::app {

class TfrmNewFcSetup final : public QDialog {
    Q_OBJECT

public:
    // `tillFolder` is the till's folder below a unit's root.
    explicit TfrmNewFcSetup(std::string tillFolder, QWidget* parent = nullptr);

    QComboBox* cbounitname;
    QLineEdit* Edit1;           // the unit's root path
    QLabel* lblRootProblem;     // why the root cannot be used
    QLineEdit* edTank;
    QLineEdit* edPump;
    QLabel* lblTillProblem;     // why the till's own numbers were not read
    QLineEdit* Edit4;           // the permanent-data path
    QComboBox* cbowh;
    QLabel* lblwarehousenum;
    QCheckBox* chk1;
    QPushButton* btnClose;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseUnit(const QString& name);
    void showFields(const core::UnitFields& fields);

    core::UnitSetup setup_;
};

}  // namespace qem::backoffice::app
