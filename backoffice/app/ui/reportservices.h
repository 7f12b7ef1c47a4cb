#pragma once
// What the main window's report commands print with: the runner of banded reports and text
// previews, and the window's one line printer, whose spool type a job that does not set it keeps
// from the job before.

#include "backoffice/app/ui/officelineprinter.h"
#include "backoffice/core/session.h"
#include "backoffice/reports/linereportprinter.h"
#include "backoffice/reports/reportrunner.h"
#include "backoffice/reports/ui/previewdestination.h"
#include "platform/clock/clock.h"
#include "platform/ui/prompter.h"

class QWidget;

namespace qem::backoffice::app {

class ReportServices {
public:
    // All must outlive the services; `parent` owns the previews.
    ReportServices(const core::BackOfficeSession& session, ui::Prompter& prompter, const clock::Clock& clock,
                   QWidget* parent);
    ReportServices(const ReportServices&) = delete;
    ReportServices& operator=(const ReportServices&) = delete;

    reports::ReportRunner& runner() { return runner_; }
    ui::Prompter& prompter() { return prompter_; }
    // A job on the line printer that logs a refusal in the office's Error.Log where it is now.
    reports::LineReportPrinter linePrinter();

private:
    const core::BackOfficeSession& session_;
    ui::Prompter& prompter_;
    const clock::Clock& clock_;
    reports::PreviewDestination destination_;
    reports::ReportRunner runner_;
    OfficeLinePrinter linePrinter_;
};

}  // namespace qem::backoffice::app
