/*
 * Lists the stock groups and lets the user add one or change a description. The grid's current row
 * decides which group the two boxes show, and inserting_ marks that they hold a new group instead.
 * Edit and Insert open the boxes, and Enter in either one runs storeRow, which adds or changes
 * according to inserting_ and then reloads the grid on the stored group. An existing group's code
 * is not editable.
 */
#include "backoffice/stock/ui/groupswindow.h"

#include "backoffice/stock/stockgroups.h"
#include "common/tablemodel/ui/gridview.h"
#include "common/widgets/enterkey.h"
#include "common/widgets/leavebox.h"
#include "common/widgets/uppercase.h"
#include "common/widgets/windowparts.h"
#include "platform/db/errors.h"
#include "tables/fieldnames.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qem::backoffice::stock {

namespace {

QLineEdit* upperCaseField(int maxLength, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setMaxLength(maxLength);
    keepUpperCase(field);
    return field;
}

}  // namespace

TfrmAddEditgrp::TfrmAddEditgrp(ui::Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter), groups_(stockGroupColumns())
{
    setWindowTitle(QStringLiteral("Add / Edit Groups"));
    setModal(true);
    Panel1 = new QWidget(this);
    DBEdit1 = upperCaseField(kGroupCodeLength, Panel1);
    DBEdit2 = upperCaseField(kGroupDescriptionLength, Panel1);
    auto* fields = new QFormLayout(Panel1);
    fields->addRow(QStringLiteral("Group Short:"), DBEdit1);
    fields->addRow(QStringLiteral("Group Description :"), DBEdit2);

    btnEdit = widgets::plainButton("Edit", nullptr, this);
    btnInsert = widgets::plainButton("Insert", nullptr, this);
    btnClose = widgets::plainButton("Close", nullptr, this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* pushed : {btnEdit, btnInsert, btnClose})
        buttons->addWidget(pushed);

    DBGrid1 = new QTableView(this);
    // The rows must be attached before the selection model is used below, since a view without a
    // model has none.
    tablemodel::showRows(*DBGrid1, groups_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addLayout(buttons);
    layout->addWidget(DBGrid1);
    resize(420, 420);

    // The boxes stay closed until Edit or Insert; a box accepts typing only when both it and its
    // panel are enabled.
    Panel1->setEnabled(false);
    DBEdit1->setEnabled(false);
    widgets::onEnterKey(DBEdit1, [this] { storeRow(); });
    widgets::onEnterKey(DBEdit2, [this] { storeRow(); });
    // Leaving the code box locks it, so refuseTakenCode has to open it again when the code turns
    // out to be taken.
    widgets::onLeaveBox(DBEdit1, nullptr, [this] { DBEdit1->setEnabled(false); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEditClick(); });
    connect(btnInsert, &QPushButton::clicked, this, [this] { btnInsertClick(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // Standing on another group drops a new one not stored yet.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // Cleared before showCurrentRow, which does nothing while a new group is being entered.
        inserting_ = false;
        DBEdit1->setEnabled(false);
        showCurrentRow();
    });
    reload({});
}

void TfrmAddEditgrp::btnInsertClick()
{
    inserting_ = true;
    Panel1->setEnabled(true);
    DBEdit1->setEnabled(true);
    DBEdit2->setEnabled(true);
    DBEdit1->clear();
    DBEdit2->clear();
    DBEdit1->setFocus();
}

void TfrmAddEditgrp::btnEditClick()
{
    if (!currentCode())
        return;
    // Drops an unfinished new group, so that showCurrentRow replaces its texts with those of the
    // current row.
    inserting_ = false;
    showCurrentRow();
    Panel1->setEnabled(true);
    DBEdit1->setEnabled(false);
    DBEdit2->setEnabled(true);
    DBEdit2->setFocus();
}

void TfrmAddEditgrp::storeRow()
{
    std::string code;
    if (inserting_) {
        try {
            // The returned code, not the typed text, is what the reload looks for. When the code
            // is taken, inserting_ stays true, so the next Enter tries to add again with the
            // corrected code.
            code = addStockGroup(widgets::textOf(*DBEdit1), widgets::textOf(*DBEdit2));
        } catch (const db::KeyViolation&) {
            refuseTakenCode(widgets::textOf(*DBEdit1));
            return;
        }
        // Must be false before the reload, or showCurrentRow would leave the boxes unrefreshed.
        inserting_ = false;
    } else if (const auto current = currentCode()) {
        code = *current;
        changeGroupDescription(code, widgets::textOf(*DBEdit2));
    } else {
        return;
    }
    focusNextChild();
    reload(code);
}

void TfrmAddEditgrp::refuseTakenCode(const std::string& code)
{
    prompter_.error("Group code " + code + " is already in use. Please choose another code.");
    // A disabled box cannot take the focus, and this one was locked if the user had moved on to
    // the description.
    DBEdit1->setEnabled(true);
    DBEdit1->setFocus();
    DBEdit1->selectAll();
}

void TfrmAddEditgrp::reload(const std::string& code)
{
    listStockGroups(groups_);
    // Row 0 is the fallback when no group has this code.
    int row = 0;
    for (int candidate = 0; candidate < groups_.rowCount(); ++candidate)
        if (groups_.value(candidate, field::StoGrp::Group).asString() == code)
            row = candidate;
    if (groups_.rowCount() > 0)
        DBGrid1->setCurrentIndex(groups_.index(row, 0));
    // Called even if the current row did not change, as no signal comes then and a changed
    // description would not reach the boxes.
    showCurrentRow();
}

void TfrmAddEditgrp::showCurrentRow()
{
    // Keeps a reload or row lookup from overwriting a new group's typed texts.
    if (inserting_)
        return;
    const int row = DBGrid1->currentIndex().row();
    const bool onRow = row >= 0 && row < groups_.rowCount();
    DBEdit1->setText(onRow ? groups_.text(row, groups_.columnOf(field::StoGrp::Group)) : QString());
    DBEdit2->setText(onRow ? groups_.text(row, groups_.columnOf(field::StoGrp::Description)) : QString());
}

std::optional<std::string> TfrmAddEditgrp::currentCode() const
{
    // The row is -1 without a current cell; Edit and storeRow then do nothing for an existing
    // group.
    const int row = DBGrid1->currentIndex().row();
    if (row < 0 || row >= groups_.rowCount())
        return std::nullopt;
    return groups_.value(row, field::StoGrp::Group).asString();
}

}  // namespace qem::backoffice::stock
