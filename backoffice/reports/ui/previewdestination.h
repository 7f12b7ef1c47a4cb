#pragma once
// Report pages on the screen and on paper: the preview window, whose print button prints on the
// report's printer and which saves a PDF where the user says, or the printer at once.

#include "backoffice/reports/reportrunner.h"
#include "platform/ui/prompter.h"

class QWidget;

namespace qem::backoffice::reports {

class PreviewDestination final : public ReportDestination {
public:
    // The prompter tells the preview's failures; both must outlive the destination.
    PreviewDestination(ui::Prompter& prompter, QWidget* parent);

    void preview(const std::vector<report::Page>& pages, const std::string& title, const std::string& printer) override;
    // Throws report::PrintError when the printer refuses the report.
    void print(const std::vector<report::Page>& pages, const std::string& title, const std::string& printer) override;

private:
    ui::Prompter& prompter_;
    QWidget* parent_;
};

}  // namespace qem::backoffice::reports
