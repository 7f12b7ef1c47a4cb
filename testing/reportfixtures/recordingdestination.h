#pragma once
// A report destination for tests: what each report handed to it was, as text.

#include "backoffice/reports/reportrunner.h"

#include <string>
#include <vector>

namespace qem::testing::reportfixtures {

struct HandedReport {
    std::string how;  // "preview" or "print"
    std::string title;
    std::string printer;
    std::vector<std::string> texts;  // the texts of every page, in order
};

class RecordingDestination final : public backoffice::reports::ReportDestination {
public:
    void preview(const std::vector<report::Page>& pages, const std::string& title, const std::string& printer) override;
    void print(const std::vector<report::Page>& pages, const std::string& title, const std::string& printer) override;

    std::vector<HandedReport> handed;

private:
    void record(std::string how, const std::vector<report::Page>& pages, const std::string& title,
                const std::string& printer);
};

}  // namespace qem::testing::reportfixtures
