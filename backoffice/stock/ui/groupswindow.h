#pragma once
// TfrmAddEditgrp: the stock groups, listed and kept. "Insert" types a new group, "Edit" a new
// description for the group the grid stands on; Enter in either field stores the row. Groups are
// never deleted, and a group's code never changes.

#include "common/tablemodel/tablemodel.h"
#include "platform/ui/prompter.h"

#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;
class QPushButton;
class QTableView;

namespace qem::backoffice::stock {

class TfrmAddEditgrp final : public QDialog {
public:
    explicit TfrmAddEditgrp(ui::Prompter& prompter, QWidget* parent = nullptr);

    QWidget* Panel1;     // the two fields, disabled until "Insert" or "Edit"
    QLineEdit* DBEdit1;  // "Group Short:", enabled only while a new group is typed
    QLineEdit* DBEdit2;  // "Group Description :"
    QPushButton* btnEdit;
    QPushButton* btnInsert;
    QPushButton* btnClose;
    QTableView* DBGrid1;

    void btnInsertClick();
    void btnEditClick();

private:
    // Enter in either field: the new group, or the current group's description, then the next control.
    void storeRow();
    void refuseTakenCode(const std::string& code);
    // The groups again, standing on `code` (the first group when none has it).
    void reload(const std::string& code);
    void showCurrentRow();
    std::optional<std::string> currentCode() const;

    ui::Prompter& prompter_;
    tablemodel::TableModel groups_;
    bool inserting_ = false;  // the fields hold a new group not stored yet
};

}  // namespace qem::backoffice::stock
