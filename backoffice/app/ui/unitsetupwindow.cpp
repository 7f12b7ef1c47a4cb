/*
 * Builds the unit set-up dialog and ties its fields to core::UnitSetup, which does the reading and
 * writing. Choosing a unit passes its name to setup_, and the values that come back fill the
 * fields; after that each edit goes straight to the matching write call. The connections use
 * signals that only the user's own actions raise, so filling the fields from code writes nothing
 * back.
 */
#include "backoffice/app/ui/unitsetupwindow.h"

#include "common/widgets/windowparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qem::backoffice::app {

using widgets::named;
using widgets::qText;

namespace {

// Word wrap lets a long message grow downwards instead of widening the window. The parent owns the
// label.
QLabel* noteLabel(const char* name, QWidget* parent)
{
    auto* label = named(new QLabel(parent), name);
    label->setWordWrap(true);
    return label;
}

}  // namespace

TfrmNewFcSetup::TfrmNewFcSetup(std::string tillFolder, QWidget* parent)
    : QDialog(parent),
      cbounitname(named(new QComboBox(this), "cbounitname")),
      Edit1(named(new QLineEdit(this), "Edit1")),
      lblRootProblem(noteLabel("lblRootProblem", this)),
      edTank(named(new QLineEdit(this), "edTank")),
      edPump(named(new QLineEdit(this), "edPump")),
      lblTillProblem(noteLabel("lblTillProblem", this)),
      Edit4(named(new QLineEdit(this), "Edit4")),
      cbowh(named(new QComboBox(this), "cbowh")),
      lblwarehousenum(named(new QLabel(this), "lblwarehousenum")),
      chk1(named(new QCheckBox(tr("Slave BackOffice"), this), "chk1")),
      btnClose(named(new QPushButton(tr("Close"), this), "btnClose")),
      setup_(std::move(tillFolder))
{
    setObjectName(QStringLiteral("frmNewFcSetup"));
    setWindowTitle(tr("Unit Setup"));
    Edit1->setToolTip(tr("A till: the share of the till computer's C drive (\\\\Till\\C). "
                         "The back office itself: C:. A slave back office: the main back office's share of its C drive."));
    Edit4->setToolTip(tr("The main till's PermData folder as a network path (\\\\Till\\C\\QemPos\\PermData)."));
    cbowh->setEditable(true);
    for (const core::UnitKeys& unit : core::stationUnits())
        cbounitname->addItem(qText(unit.name));
    // Adding the first item made it current, which would name a unit whose values were not loaded.
    // With -1 the box stays blank until the user chooses.
    cbounitname->setCurrentIndex(-1);
    for (const std::string& name : core::UnitSetup::warehouseNames())
        cbowh->addItem(qText(name));
    // Stays hidden until showFields gets a unit that asks for it.
    chk1->hide();

    auto* form = new QFormLayout(this);
    form->addRow(tr("Unit Name"), cbounitname);
    form->addRow(tr("Unit Root Path"), Edit1);
    form->addRow(QString(), lblRootProblem);
    form->addRow(tr("Number Of Tanks"), edTank);
    form->addRow(tr("Number Of Pumps"), edPump);
    form->addRow(QString(), lblTillProblem);
    form->addRow(tr("PermData Path"), Edit4);
    form->addRow(tr("WareHouse"), cbowh);
    form->addRow(QString(), lblwarehousenum);
    form->addRow(QString(), chk1);
    form->addRow(QString(), btnClose);

    connect(cbounitname, &QComboBox::textActivated, this, &TfrmNewFcSetup::chooseUnit);
    // Runs at each key, so a half-typed path is written too. The label takes whatever comes back,
    // so an empty answer clears the earlier message.
    connect(Edit1, &QLineEdit::textEdited, this,
            [this](const QString& text) { lblRootProblem->setText(qText(setup_.writeRoot(text.toStdString()))); });
    connect(Edit4, &QLineEdit::textEdited, this, [this](const QString& text) { setup_.writePermData(text.toStdString()); });
    connect(edTank, &QLineEdit::textEdited, this, [this](const QString& text) { setup_.writeTanks(text.toStdString()); });
    connect(edPump, &QLineEdit::textEdited, this, [this](const QString& text) { setup_.writePumps(text.toStdString()); });
    // The box is editable, so a name outside the list can be entered. It is taken when an item is
    // chosen or Enter is pressed, not at each key.
    connect(cbowh, &QComboBox::textActivated, this, [this](const QString& name) {
        lblwarehousenum->setText(qText(setup_.chooseWarehouse(name.toStdString())));
    });
    connect(chk1, &QCheckBox::clicked, this, [this](bool checked) { setup_.writeSlave(checked); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmNewFcSetup::keyPressEvent(QKeyEvent* event)
{
    // Enter in the unit box and the fields moves on to the next control, as Tab does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QWidget* focused = focusWidget();
    // A line edit passes Enter on to its window, where QDialog would press the default button and
    // could so close the window. The warehouse box, the check box and the button are left to
    // QDialog, as are all other keys.
    if (enter && (focused == cbounitname || focused == Edit1 || focused == edTank || focused == edPump || focused == Edit4)) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmNewFcSetup::chooseUnit(const QString& name)
{
    showFields(setup_.choose(name.toStdString()));
}

// setText, setCurrentText and setChecked raise none of the connected signals, so showing a unit
// does not store it again. Blank values are set as well, so nothing of the previous unit stays on
// screen.
void TfrmNewFcSetup::showFields(const core::UnitFields& fields)
{
    Edit1->setText(qText(fields.root));
    lblRootProblem->setText(qText(fields.rootProblem));
    Edit4->setText(qText(fields.permData));
    edTank->setText(qText(fields.tanks));
    edPump->setText(qText(fields.pumps));
    lblTillProblem->setText(qText(fields.tillProblem));
    cbowh->setCurrentText(qText(fields.warehouse));
    lblwarehousenum->setText(qText(fields.stockTable));
    chk1->setChecked(fields.slave);
    chk1->setVisible(fields.slaveVisible);
}

}  // namespace qem::backoffice::app
