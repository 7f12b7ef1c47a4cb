#pragma once
// How every report command of the office shows or prints: the report is laid out with its data
// open, the data closed and the report freed, and then its pages go to the preview ("Screen") or
// straight to the printer the command names ("Printer"). Text documents (a shift report, the
// error log) show in the same preview.

#include "platform/clock/clock.h"
#include "platform/report/layout.h"
#include "platform/report/page.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::backoffice::reports {

enum class ReportOutput { Screen, Printer };

// Where pages go. The printer is named as the settings name it; a name the system does not know
// prints on the default printer.
class ReportDestination {
public:
    virtual ~ReportDestination() = default;
    // The modal preview; its print button prints on `printer`.
    virtual void preview(const std::vector<report::Page>& pages, const std::string& title,
                         const std::string& printer) = 0;
    virtual void print(const std::vector<report::Page>& pages, const std::string& title, const std::string& printer) = 0;
};

struct ReportJob {
    std::string title;
    // Opens the report's data, lays the report out and closes the data again.
    std::function<std::vector<report::Page>(const report::LayoutContext& context)> layout;
};

class ReportRunner {
public:
    // Both must outlive the runner.
    ReportRunner(ReportDestination& destination, const clock::Clock& clock);

    // Lays the report out as printed now and hands it on. Throws what the layout throws (the
    // engine's errors, report::ReportError) before anything shows, and the destination's errors.
    void run(const ReportJob& job, ReportOutput output, const std::string& printer);

    // A text document in the preview, on A4.
    void showText(std::string_view text, const std::string& title, const std::string& printer);

private:
    ReportDestination& destination_;
    const clock::Clock& clock_;
};

}  // namespace qem::backoffice::reports
