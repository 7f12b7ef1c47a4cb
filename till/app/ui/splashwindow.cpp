/*
 * Builds the start-up window and changes its label texts, progress bar and findings list as the
 * SplashView calls come in. Constructor defaults stand until a call replaces them. Showing the
 * window and setting the progress text paint at once, so both appear while start-up work holds the
 * event loop.
 */
#include "till/app/ui/splashwindow.h"

#include "till/app/splash.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QString>

namespace qem::till::app {

namespace {

// Returns the widget it names, so a member can be created and named within the initialiser list.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

// A string_view need not end in a null, so the length is passed along.
QString text(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

}  // namespace

TfrmSplash::TfrmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen),
      BarOne(named(new QProgressBar(this), "BarOne")),
      Label1(named(new QLabel(this), "Label1")),
      ListBox2(named(new QListWidget(this), "ListBox2")),
      Label4(named(new QLabel(this), "Label4")),
      lblVersion(named(new QLabel(text(ProgramVersion), this), "lblVersion")),
      lblCompany(named(new QLabel(tr("Company"), this), "lblCompany")),
      lblLoadMessage(named(new QLabel(tr("Loading QemPos, please wait"), this), "lblLoadMessage")),
      lblVersionText(named(new QLabel(tr("Version"), this), "lblVersionText"))
{
    setObjectName("frmSplash");
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblCompany, 0, 0);
    layout->addWidget(Label4, 0, 1);
    layout->addWidget(lblVersionText, 1, 0);
    layout->addWidget(lblVersion, 1, 1);
    layout->addWidget(lblLoadMessage, 2, 0, 1, 2);
    layout->addWidget(Label1, 3, 0, 1, 2);
    layout->addWidget(BarOne, 4, 0, 1, 2);
    layout->addWidget(ListBox2, 5, 0, 1, 2);
    BarOne->setTextVisible(false);
    BarOne->setValue(0);
    resize(480, 320);
}

void TfrmSplash::showSplash()
{
    show();
    // show() leaves the painting to the event loop; this draws the window now.
    QWidget::repaint();
}

void TfrmSplash::hideSplash() { hide(); }

void TfrmSplash::setProgressText(std::string_view value)
{
    Label1->setText(text(value));
    Label1->repaint();
}

void TfrmSplash::setBarMaximum(int maximum) { BarOne->setMaximum(maximum); }

void TfrmSplash::setBarPosition(int position) { BarOne->setValue(position); }

// Clamped because QProgressBar ignores a value beyond its maximum: at 95 of 100, a step of 10
// gives 100.
void TfrmSplash::advanceBar(int step) { BarOne->setValue(std::min(BarOne->value() + step, BarOne->maximum())); }

void TfrmSplash::setCompany(std::string_view company) { Label4->setText(text(company)); }

void TfrmSplash::setLanguageTexts(const std::vector<std::string>& texts)
{
    // The order here is the order of the incoming texts; surplus texts are dropped and labels
    // without one keep theirs.
    QLabel* const labels[] = {lblCompany, lblLoadMessage, lblVersionText};
    for (std::size_t index = 0; index < texts.size() && index < std::size(labels); ++index)
        labels[index]->setText(text(texts[index]));
}

void TfrmSplash::setFindings(const std::vector<std::string>& lines)
{
    ListBox2->clear();
    for (const auto& line : lines)
        ListBox2->addItem(text(line));
}

void TfrmSplash::repaint() { QWidget::repaint(); }

}  // namespace qem::till::app
