/*
 * Builds the shift options window from the table shiftOptions() returns, so a new option of a
 * known kind needs no code here. Each option's kind picks a check box, a text field or an editable
 * list, and its group picks the box it is placed in. A control is loaded from its key first and
 * then connected to write each change back, so OK and Cancel have nothing to store.
 */
#include "till/shift/cash/ui/shiftoptionswindow.h"

#include "till/shift/cash/shiftoptions.h"
#include "till/shift/cash/ui/qtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qem::till::shift::cash {

namespace {

QStringList stockGroupList()
{
    QStringList list;
    for (const std::string& group : stockGroups())
        list.append(QString::fromStdString(group));
    return list;
}

}  // namespace

TfrmShiftOptions::TfrmShiftOptions(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Set Shift Options"));
    setModal(true);
    auto* authorise = new QGroupBox(QStringLiteral("Authorise method :"), this);
    auto* report = new QGroupBox(QStringLiteral("Shift Report options :"), this);
    auto* authoriseFields = new QFormLayout(authorise);
    auto* reportFields = new QFormLayout(report);
    // Read once and handed to each list control, so the lists in one window offer the same groups.
    const QStringList groups = stockGroupList();
    for (const ShiftOption& option : shiftOptions()) {
        const bool inReport = option.group == OptionGroup::ShiftReport;
        QWidget* group = inReport ? report : authorise;
        QFormLayout* fields = inReport ? reportFields : authoriseFields;
        QWidget* control = addControl(option, group, groups);
        // A check box carries its caption itself; the other controls get theirs as the form's
        // label.
        if (option.kind == OptionKind::Switch)
            fields->addRow(control);
        else
            fields->addRow(toQString(option.caption), control);
    }

    BitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1 = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(authorise, 0, Qt::AlignTop);
    columns->addWidget(report);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* TfrmShiftOptions::addControl(const ShiftOption& option, QWidget* group, const QStringList& stockGroups)
{
    switch (option.kind) {
    case OptionKind::Switch: {
        auto* box = new QCheckBox(toQString(option.caption), group);
        // The object name is what control() searches for, so it must stay the option's own name.
        box->setObjectName(toQString(option.control));
        box->setChecked(readSwitch(option));
        // Connected after setChecked, so loading the state writes nothing. The lambda holds a
        // reference to the option, so the entries of shiftOptions() must outlive the window.
        connect(box, &QCheckBox::toggled, this, [&option](bool on) { writeSwitch(option, on); });
        return box;
    }
    case OptionKind::Text: {
        auto* edit = new QLineEdit(QString::fromStdString(readText(option)), group);
        edit->setObjectName(toQString(option.control));
        connect(edit, &QLineEdit::textChanged, this,
                [&option](const QString& value) { writeText(option, value.toStdString()); });
        return edit;
    }
    case OptionKind::GroupList:
        break;
    }
    // Reached by the GroupList case alone, as the other two return their control.
    auto* list = new QComboBox(group);
    list->setObjectName(toQString(option.control));
    list->setEditable(true);
    list->addItems(stockGroups);
    // Set after addItems, which makes the first group current in an empty list and would replace
    // the stored text. A stored group that is not in the list is still shown.
    list->setEditText(QString::fromStdString(readText(option)));
    // Typing and picking both change the edit text, so either is written at once, half-typed names
    // included: O, then OI.
    connect(list, &QComboBox::editTextChanged, this,
            [&option](const QString& value) { writeText(option, value.toStdString()); });
    return list;
}

}  // namespace qem::till::shift::cash
