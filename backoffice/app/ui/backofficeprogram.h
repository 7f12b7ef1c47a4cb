#pragma once
// The back-office program from its start to its end: the splash, the main window and the windows
// the start creates, in the program's order, then the message loop. The start's own work (the
// splash's and the main window's creation steps) is handed in as steps.

#include "backoffice/app/ui/mainform.h"
#include "backoffice/app/ui/passworddlg.h"
#include "backoffice/core/idleclose.h"
#include "backoffice/core/openers.h"
#include "backoffice/core/session.h"
#include "platform/ui/prompter.h"
#include "platform/ui/workprogress.h"

#include <functional>
#include <memory>
#include <string_view>

namespace qem::backoffice::app {

class ReportServices;
class TfrmClosingProgram;
class TfrmProgbar;
class TfrmSplash;
class TProgBar;

// The start's steps over the splash and the main window, in the order they run.
struct StartSteps {
    std::function<void()> splashCreate;
    // False: the program ends at once.
    std::function<bool()> mainWindowCreate;
    std::function<void()> splashActivate;
    // True when the start did not complete: the main window's first activation ends the program.
    std::function<bool()> endsAtFirstActivation;
};

struct ProgramServices {
    ui::Prompter& prompter;
    LoginCheck checkLogin;
    // The main window's close step.
    std::function<void()> closing;
};

class BackOfficeProgram {
public:
    // `version` is the program's version the splash shows.
    BackOfficeProgram(core::BackOfficeSession& session, ProgramServices services, std::string_view version);
    ~BackOfficeProgram();
    BackOfficeProgram(const BackOfficeProgram&) = delete;
    BackOfficeProgram& operator=(const BackOfficeProgram&) = delete;

    TfrmSplash& splash() { return *splash_; }
    TfrmMainForm& mainForm() { return *mainForm_; }
    core::OpenerRegistry& openers() { return openers_; }
    ReportServices& reports() { return *reports_; }
    // What long jobs report to: the shared progress window once the start has made it.
    ui::WorkProgress& progress() { return progress_; }

    // A new log-in dialog, shown modally; true when a person logged in.
    bool logIn();

    // The start, up to the message loop; false when the program ends before it.
    bool start(const StartSteps& steps);
    // The start, then the main window and the message loop until the program ends; the exit code.
    int run(const StartSteps& steps);

private:
    // Reports to the progress window once it exists, to nothing before.
    class ProgressRelay final : public ui::WorkProgress {
    public:
        void begin(std::string_view caption, int steps) override;
        void step(std::string_view item) override;
        ui::WorkProgress* target = nullptr;
    };

    static void endProgram();
    void openCountdown();
    // One step of the start: its text on the splash, the work, then the bar moves on.
    void startStep(const char* text, const std::function<void()>& work);

    core::BackOfficeSession& session_;
    ProgramServices services_;
    core::OpenerRegistry openers_;
    core::IdleClose idle_;
    ProgressRelay progress_;
    StartSteps steps_;
    std::unique_ptr<TfrmSplash> splash_;
    std::unique_ptr<TfrmMainForm> mainForm_;
    std::unique_ptr<ReportServices> reports_;
    std::unique_ptr<TfrmClosingProgram> closingProgram_;
    std::unique_ptr<TfrmProgbar> progbar_;
    std::unique_ptr<TProgBar> progBar_;
};

}  // namespace qem::backoffice::app
