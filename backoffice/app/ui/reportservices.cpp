/*
 * Ties the report runner to its preview destination and hands out line printer jobs that share one
 * printer.
 */
#include "backoffice/app/ui/reportservices.h"

#include "backoffice/core/upkeep.h"

namespace qem::backoffice::app {

// runner_ is built on destination_, so destination_ must stay declared before it.
ReportServices::ReportServices(const core::BackOfficeSession& session, ui::Prompter& prompter,
                               const clock::Clock& clock, QWidget* parent)
    : session_(session), prompter_(prompter), clock_(clock), destination_(prompter, parent), runner_(destination_, clock)
{
}

reports::LineReportPrinter ReportServices::linePrinter()
{
    // The log is made per call, so a changed BackOfficeRoot takes effect with the next job.
    return reports::LineReportPrinter(linePrinter_.component(), prompter_,
                                      core::backOfficeErrorLog(clock_, session_.BackOfficeRoot));
}

}  // namespace qem::backoffice::app
