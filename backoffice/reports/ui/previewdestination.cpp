/*
 * Connects the report runner to the preview window and to the printer. The preview's print action
 * and print itself both end in printPagesOn, so a report takes the same route to paper either way.
 */
#include "backoffice/reports/ui/previewdestination.h"

#include "common/printer/graphics/pageprinting.h"
#include "platform/report/printing.h"
#include "platform/report/ui/reportpreview.h"

namespace qem::backoffice::reports {

PreviewDestination::PreviewDestination(ui::Prompter& prompter, QWidget* parent) : prompter_(prompter), parent_(parent)
{
}

void PreviewDestination::preview(const std::vector<report::Page>& pages, const std::string& title,
                                 const std::string& printer)
{
    // The title and the printer are captured by value, so the actions do not depend on the
    // caller's strings when the window calls them. The pages come as an argument from the preview.
    report::PreviewActions actions{
        [title, printer](const std::vector<report::Page>& shown) { printer::graphics::printPagesOn(shown, title, printer); },
        [title](const std::vector<report::Page>& shown, const std::filesystem::path& file) {
            report::savePdf(shown, title, file);
        }};
    report::showPreview(pages, title, std::move(actions), prompter_, parent_);
}

void PreviewDestination::print(const std::vector<report::Page>& pages, const std::string& title,
                               const std::string& printer)
{
    printer::graphics::printPagesOn(pages, title, printer);
}

}  // namespace qem::backoffice::reports
