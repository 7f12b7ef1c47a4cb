/*
 * Owns the program's windows and takes them through the start into the message loop. The
 * constructor makes the splash and the main window and registers the openers. run() calls start(),
 * which runs the caller's steps, makes the remaining windows and moves the splash bar; then it
 * shows the main window and enters the loop. The opener registry and the idle state are shared
 * with the windows by reference, so they must outlive them.
 */
#include "backoffice/app/ui/backofficeprogram.h"

#include "backoffice/app/ui/closingprogram.h"
#include "backoffice/app/ui/companywindow.h"
#include "backoffice/app/ui/featurelockentries.h"
#include "backoffice/app/ui/programentries.h"
#include "backoffice/app/ui/progresswindows.h"
#include "backoffice/app/ui/reportservices.h"
#include "backoffice/app/ui/setupentries.h"
#include "backoffice/app/ui/splashwindow.h"
#include "backoffice/stock/ui/combosentry.h"
#include "backoffice/stock/ui/printlabelsentry.h"
#include "backoffice/stock/ui/stockgroupentries.h"
#include "backoffice/stock/ui/stockitementries.h"
#include "backoffice/stock/ui/warehouseentries.h"

#include <QApplication>

namespace qem::backoffice::app {

namespace {

// Seven moves of 10 fill the bar: one after the main window's creation, one after the splash's
// activation and one in each of the five startStep() calls. Adding or removing a step changes this
// sum.
constexpr int kStartBarMaximum = 70;
constexpr int kStartBarStep = 10;

}  // namespace

void BackOfficeProgram::ProgressRelay::begin(std::string_view caption, int steps)
{
    if (target)
        target->begin(caption, steps);
}

void BackOfficeProgram::ProgressRelay::step(std::string_view item)
{
    if (target)
        target->step(item);
}

// Members are initialised in the order the header declares them, so openers_, idle_ and steps_
// exist before the main window gets its references and hooks. The first-activation hook looks in
// steps_ when it is called, because start() fills it later; an empty step counts as false.
BackOfficeProgram::BackOfficeProgram(core::BackOfficeSession& session, ProgramServices services,
                                     std::string_view version)
    : session_(session),
      services_(std::move(services)),
      splash_(std::make_unique<TfrmSplash>(version)),
      mainForm_(std::make_unique<TfrmMainForm>(
          session_, openers_, idle_,
          MainFormHooks{
              .endsAtFirstActivation = [this] { return steps_.endsAtFirstActivation && steps_.endsAtFirstActivation(); },
              .endProgram = &BackOfficeProgram::endProgram,
              .openCountdown = [this] { openCountdown(); },
              .closing = services_.closing,
          })),
      reports_(std::make_unique<ReportServices>(session_, services_.prompter, clock::systemClock(), mainForm_.get()))
{
    RegisterProgramEntries(openers_, session_, *reports_, mainForm_.get());
    RegisterCompanyEntries(openers_, session_, services_.prompter, mainForm_.get());
    RegisterFeatureLock(openers_, session_, services_.prompter, mainForm_.get());
    RegisterSetupEntries(openers_, session_, mainForm_.get());
    stock::RegisterWarehouseEntries(openers_, services_.prompter, mainForm_.get());
    stock::RegisterStockGroupEntries(openers_, services_.prompter, mainForm_.get());
    stock::RegisterStockItemEntries(openers_, session_, services_.prompter, mainForm_.get());
    stock::RegisterComboEntries(openers_, services_.prompter, mainForm_.get());
    stock::RegisterPrintLabels(openers_, session_, services_.prompter, mainForm_.get());
    mainForm_->refreshEntries();
}

// The windows made in start() are given the main window as parent but belong to unique_ptrs
// declared after it, so they are destroyed first and the parent does not delete them again.
BackOfficeProgram::~BackOfficeProgram() = default;

bool BackOfficeProgram::logIn()
{
    TPasswordDlg dialog(session_, services_.prompter, services_.checkLogin, mainForm_.get());
    dialog.exec();
    // The answer comes from the session, not from how the dialog was closed.
    return session_.BackOfficeLoggedIn;
}

void BackOfficeProgram::startStep(const char* text, const std::function<void()>& work)
{
    splash_->setStepText(text);
    work();
    splash_->advanceBar(kStartBarStep);
}

bool BackOfficeProgram::start(const StartSteps& steps)
{
    steps_ = steps;
    QApplication::setApplicationName(QStringLiteral("MivoBack"));
    steps_.splashCreate();

    splash_->setStepText(".........Main Screen Form Creation");
    splash_->setBarMaximum(kStartBarMaximum);
    if (!steps_.mainWindowCreate())
        return false;
    splash_->advanceBar(kStartBarStep);

    splash_->show();
    // The message loop does not run yet, so the paint is forced here rather than left in the
    // queue.
    splash_->repaint();
    steps_.splashActivate();
    splash_->advanceBar(kStartBarStep);

    // The application object exists already; the step stays for its place on the bar.
    startStep("...............Initialize Program", [] {});
    startStep("...............Creating CloseProgram Form", [this] {
        closingProgram_ = std::make_unique<TfrmClosingProgram>(idle_, &BackOfficeProgram::endProgram, mainForm_.get());
    });
    startStep(".....................Creating Progress Form", [this] {
        progbar_ = std::make_unique<TfrmProgbar>(mainForm_.get());
        // Reports made through progress() before this line are dropped; later ones reach this
        // window.
        progress_.target = progbar_.get();
    });
    // Each log-in makes a dialog of its own.
    startStep("........................Creating Password Form", [] {});
    startStep(".......................Creating Progress Bar Form",
              [this] { progBar_ = std::make_unique<TProgBar>(mainForm_.get()); });
    splash_->hide();
    return true;
}

int BackOfficeProgram::run(const StartSteps& steps)
{
    if (!start(steps))
        return 0;
    mainForm_->showMaximized();
    return QApplication::exec();
}

void BackOfficeProgram::endProgram()
{
    // Ends nested loops too, so an open modal window such as the countdown returns from its exec()
    // and run() gets 0.
    QCoreApplication::exit(0);
}

void BackOfficeProgram::openCountdown()
{
    closingProgram_->exec();
}

}  // namespace qem::backoffice::app
