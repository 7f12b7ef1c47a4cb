/*
 * Asks for a warehouse and, on request, a stock group and a report style. chooseWarehouse builds a
 * WarehouseChooser and a dialog on top of it, runs the dialog modally and returns what it kept.
 * The chooser supplies the lists and decides on OK whether a choice stands, while the dialog
 * gathers its controls into a WarehouseChoice. Cancel, Escape and the close box end in reject,
 * which leaves no result.
 */
#include "backoffice/stock/ui/choosewarehouse.h"

#include "common/widgets/windowparts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace qem::backoffice::stock {

using widgets::named;

namespace {

void fill(QComboBox* box, const std::vector<std::string>& items)
{
    for (const auto& item : items)
        box->addItem(QString::fromStdString(item));
}

}  // namespace

TfrmChooseWH::TfrmChooseWH(WarehouseChooser& chooser, QWidget* parent)
    : QDialog(parent),
      cboGrp(named(new QComboBox(this), "cboGrp")),
      lblGroup(named(new QLabel(tr("Choose Group"), this), "lblGroup")),
      ComboBox1(named(new QComboBox(this), "ComboBox1")),
      rbDetailed(named(new QRadioButton(tr("Detailed"), this), "rbDetailed")),
      rbGroupSummary(named(new QRadioButton(tr("Group Summary"), this), "rbGroupSummary")),
      rbShortSummary(named(new QRadioButton(tr("Short Summary"), this), "rbShortSummary")),
      btnOk(named(new QPushButton(tr("OK"), this), "btnOk")),
      btnCancel(named(new QPushButton(tr("Cancel"), this), "btnCancel")),
      chooser_(chooser)
{
    setObjectName(QStringLiteral("frmChooseWH"));
    setWindowTitle(tr("Choose Warehouse"));
    fill(cboGrp, chooser_.names());
    rbDetailed->setChecked(true);
    btnOk->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Choose a Warehouse to work in."), this), 0, 0, 1, 3);
    layout->addWidget(cboGrp, 1, 0, 1, 3);
    layout->addWidget(lblGroup, 2, 0, 1, 3);
    layout->addWidget(ComboBox1, 3, 0, 1, 3);
    layout->addWidget(rbDetailed, 4, 0);
    layout->addWidget(rbGroupSummary, 4, 1);
    layout->addWidget(rbShortSummary, 4, 2);
    layout->addWidget(btnOk, 5, 1);
    layout->addWidget(btnCancel, 5, 2);
    // Group and style stay hidden until showGroupAndStyle. The hidden Detailed button is still
    // checked, so style() gives Detailed in the plain form.
    setGroupAndStyleVisible(false);

    connect(btnOk, &QPushButton::clicked, this, &TfrmChooseWH::confirm);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmChooseWH::reject);
}

void TfrmChooseWH::showGroupAndStyle()
{
    // fill appends without clearing, so a second call on the same window would list the groups
    // twice.
    fill(ComboBox1, chooser_.groups());
    setGroupAndStyleVisible(true);
}

void TfrmChooseWH::setGroupAndStyleVisible(bool visible)
{
    for (QWidget* control : std::initializer_list<QWidget*>{lblGroup, ComboBox1, rbDetailed, rbGroupSummary, rbShortSummary})
        control->setVisible(visible);
}

void TfrmChooseWH::reject()
{
    chooser_.cancel();
    result_.reset();
    QDialog::reject();
}

void TfrmChooseWH::confirm()
{
    WarehouseChoice choice{.name = cboGrp->currentText().toStdString(), .style = style()};
    // isVisibleTo tells whether the box itself was left hidden, so the group stays unset when the
    // caller did not ask for it.
    if (ComboBox1->isVisibleTo(this))
        choice.group = ComboBox1->currentText().toStdString();
    // An empty result keeps the window open for another try; only a confirmed choice closes it.
    result_ = chooser_.confirm(std::move(choice));
    if (result_)
        accept();
}

ReportStyle TfrmChooseWH::style() const
{
    if (rbGroupSummary->isChecked())
        return ReportStyle::GroupSummary;
    if (rbShortSummary->isChecked())
        return ReportStyle::ShortSummary;
    return ReportStyle::Detailed;
}

std::optional<WarehouseChoice> chooseWarehouse(core::BackOfficeSession& session, ui::Prompter& prompter,
                                               QWidget* parent, bool withGroupAndStyle)
{
    // Declared before the window, which keeps a reference to it, so it is destroyed after the
    // window.
    WarehouseChooser chooser(session, prompter, db::Database::fromAlias("PermData"));
    TfrmChooseWH window(chooser, parent);
    if (withGroupAndStyle)
        window.showGroupAndStyle();
    window.exec();
    return window.result();
}

}  // namespace qem::backoffice::stock
