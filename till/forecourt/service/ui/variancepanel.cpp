/*
 * Lays out the panel once, hidden, with both buttons on one spot, and hands each click to
 * TotaliserFixes with the text of the number box. The panel checks nothing itself: the right and
 * the pump number are tested by the fix. showFix chooses the button and refreshes the upper limit
 * before the panel appears.
 */
#include "till/forecourt/service/ui/variancepanel.h"

#include "common/widgets/updownkeys.h"
#include "domain/pumpfile/forecourtlimits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace qem::till::forecourt::service {

// pumpCount_ is copied before the environment is moved into fixes_. Members are initialised in the
// order the class declares them, so fixes_ must stay declared after pumpCount_, or the copy would
// come from a moved-from function.
VariancePanel::VariancePanel(ToteFixEnvironment environment, QWidget* parent)
    : QFrame(parent),
      pumpCount_(environment.PumpCount),
      upDownMaximum_(static_cast<int>(domain::pumpfile::MaxPumps)),
      fixes_(std::move(environment))
{
    setObjectName("PnlVar");
    setAutoFillBackground(true);
    setStyleSheet("QFrame#PnlVar { background: red; }");
    auto* text = new QLabel(QStringLiteral("Set the Pump Nu to the pump that shows the VTote and click On the Fix "
                                           "VTote Button to reset the Pc Totolizers with the pump."),
                            this);
    text->setWordWrap(true);
    Edit1 = new QLineEdit(QStringLiteral("1"), this);
    // The limit is passed as a function over the member, so a value set later by showFix can take
    // effect without attaching the keys again.
    attachUpDownKeys(Edit1, 1, [this] { return upDownMaximum_; }, widgets::UpDownEnds::Stop);
    Panel38 = new QPushButton(QStringLiteral("Fix Totalizer"), this);
    Panel39 = new QPushButton(QStringLiteral("Fix Totalizer"), this);
    Panel38->hide();
    Panel39->hide();
    auto* buttons = new QStackedLayout;
    // StackAll leaves the visibility of the buttons to showFix; the default mode would show just
    // the current page.
    buttons->setStackingMode(QStackedLayout::StackAll);
    buttons->addWidget(Panel38);
    buttons->addWidget(Panel39);
    auto* row = new QHBoxLayout;
    row->addWidget(Edit1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(row);
    // The result is not used, so a click does not hide the panel, whether or not the fix went
    // through.
    connect(Panel38, &QPushButton::clicked, this,
            [this] { fixes_.fix(driverkit::ToteFix::OnInit, Edit1->text().toStdString()); });
    connect(Panel39, &QPushButton::clicked, this,
            [this] { fixes_.fix(driverkit::ToteFix::OnCall, Edit1->text().toStdString()); });
    hide();
}

void VariancePanel::showFix(driverkit::ToteFix kind)
{
    Panel38->setVisible(kind == driverkit::ToteFix::OnInit);
    Panel39->setVisible(kind == driverkit::ToteFix::OnCall);
    // The count is asked for at each showing; until the first one the limit is 32.
    upDownMaximum_ = pumpCount_();
    show();
    raise();
}

}  // namespace qem::till::forecourt::service
