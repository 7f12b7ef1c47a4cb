/*
 * Builds a titled window without a close button, into which the start-up code pushes its texts and
 * progress; its only state is in its child widgets.
 */
#include "backoffice/app/ui/splashwindow.h"

#include "common/widgets/windowparts.h"
#include "common/widgets/progressdisplay.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace qem::backoffice::app {

using widgets::named;
using widgets::qText;

TfrmSplash::TfrmSplash(std::string_view version, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      lblVersion(named(new QLabel(qText(version), this), "lblVersion")),
      Label4(named(new QLabel(this), "Label4")),
      lblLoadMessage(named(new QLabel(tr("Please wait while the program is loading!    Thank you."), this),
                           "lblLoadMessage")),
      Label1(named(new QLabel(tr("Please Wait :"), this), "Label1")),
      BarOne(named(new QProgressBar(this), "BarOne"))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(tr("Splash"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Version : "), this), 0, 0);
    layout->addWidget(lblVersion, 0, 1);
    layout->addWidget(new QLabel(tr("Company Name :"), this), 1, 0);
    layout->addWidget(Label4, 1, 1);
    layout->addWidget(lblLoadMessage, 2, 0, 1, 2);
    layout->addWidget(Label1, 3, 0, 1, 2);
    layout->addWidget(BarOne, 4, 0, 1, 2);
    BarOne->setTextVisible(false);
    // A new QProgressBar holds -1 until it gets a value; this makes the first reading 0 of the
    // default 100.
    BarOne->setValue(0);
    resize(480, 240);
}

void TfrmSplash::setCaption(std::string_view caption) { setWindowTitle(qText(caption)); }

void TfrmSplash::setCompany(std::string_view company) { Label4->setText(qText(company)); }

void TfrmSplash::setStepText(std::string_view text)
{
    // setText only schedules a paint. The repaint draws the label at once, even while the start
    // keeps the event loop from running.
    Label1->setText(qText(text));
    Label1->repaint();
}

// QProgressBar resets itself when its value lies above the new maximum.
void TfrmSplash::setBarMaximum(int maximum) { BarOne->setMaximum(maximum); }

void TfrmSplash::advanceBar(int step) { widgets::StepBy(*BarOne, step); }

// The qualified name is needed: a plain repaint() would call this override again without end.
void TfrmSplash::repaint() { QWidget::repaint(); }

}  // namespace qem::backoffice::app
