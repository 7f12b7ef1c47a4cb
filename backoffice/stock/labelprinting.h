#pragma once
// Printing the shelf-label queue in the layout [Main] LabelType names. A label leaves the queue
// only once the job that printed it has been accepted; a refused job keeps its labels and every
// later one, and says so.

#include "platform/report/page.h"
#include "platform/ui/prompter.h"

#include <functional>
#include <string_view>
#include <vector>

namespace qem::backoffice::stock {

// Hands one job's pages to the label printer under `title`; throws report::PrintError when the
// printer refuses them.
using LabelJobPrinter = std::function<void(const std::vector<report::Page>& pages, std::string_view title)>;

// The title the label jobs are spooled under.
inline constexpr std::string_view kLabelJobTitle = "Labels";

// Prints the queue in `labelType`'s layout (any name but the four layouts' prints nothing) and
// returns how many labels left the queue. A refusal is shown through `prompter`.
int printShelfLabels(std::string_view labelType, const LabelJobPrinter& print, ui::Prompter& prompter);

// The same in the layout MivoBack.Ini [Main] LabelType names now.
int PrintShelfLabels(const LabelJobPrinter& print, ui::Prompter& prompter);

}  // namespace qem::backoffice::stock
