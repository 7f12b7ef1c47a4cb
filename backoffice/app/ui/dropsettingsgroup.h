#pragma once
// The company window's group for the shift recon's cash breakdown: the coin and note grids
// (a header row, then rows "Type1" .. "Type10") and whether cash drops count. Every change goes
// to the settings file at once.

#include "backoffice/core/dropdenominations.h"

#include <QGroupBox>

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace qem::backoffice::app {

class TDropSettingsGroup final : public QGroupBox {
    Q_OBJECT

public:
    explicit TDropSettingsGroup(QWidget* parent = nullptr);

    // Fills the grids and the box from the settings file, shows the group and focuses the coins.
    void open();

    QTableWidget* coinsGrid() const { return coins_; }
    QTableWidget* notesGrid() const { return notes_; }
    QCheckBox* includeBox() const { return include_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    core::DropDenominations shown() const;
    void write() const;

    QTableWidget* coins_;
    QTableWidget* notes_;
    QCheckBox* include_;
    QPushButton* cancel_;
};

}  // namespace qem::backoffice::app
