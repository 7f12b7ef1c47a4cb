/*
 * Lays a report out into finished pages and passes them to the screen or the printer through
 * ReportDestination, so nothing here depends on a window or a device.
 */
#include "backoffice/reports/reportrunner.h"

#include "platform/report/textdocument.h"

namespace qem::backoffice::reports {

ReportRunner::ReportRunner(ReportDestination& destination, const clock::Clock& clock)
    : destination_(destination), clock_(clock)
{
}

void ReportRunner::run(const ReportJob& job, ReportOutput output, const std::string& printer)
{
    // The layout is complete before the destination is called, so an exception here leaves nothing
    // half shown.
    const std::vector<report::Page> pages = job.layout({clock_.now(), nullptr});
    if (output == ReportOutput::Screen)
        destination_.preview(pages, job.title, printer);
    else
        destination_.print(pages, job.title, printer);
}

void ReportRunner::showText(std::string_view text, const std::string& title, const std::string& printer)
{
    destination_.preview(report::textDocumentPages(text, report::PageSetup{}), title, printer);
}

}  // namespace qem::backoffice::reports
