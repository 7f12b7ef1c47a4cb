/*
 * Keeps what was handed over as plain text in `handed`, in call order, so a test can check it
 * afterwards; previewing and printing share one routine and differ only in the word stored in
 * `how`.
 */
#include "testing/reportfixtures/recordingdestination.h"

namespace qem::testing::reportfixtures {

void RecordingDestination::preview(const std::vector<report::Page>& pages, const std::string& title,
                                   const std::string& printer)
{
    record("preview", pages, title, printer);
}

void RecordingDestination::print(const std::vector<report::Page>& pages, const std::string& title,
                                 const std::string& printer)
{
    record("print", pages, title, printer);
}

void RecordingDestination::record(std::string how, const std::vector<report::Page>& pages, const std::string& title,
                                  const std::string& printer)
{
    HandedReport one{std::move(how), title, printer, {}};
    // Only text items are copied, so lines and pictures leave no trace and nothing marks where one
    // page ends.
    for (const report::Page& page : pages)
        for (const report::DrawnItem& item : page.items)
            if (item.kind == report::DrawnKind::Text)
                one.texts.push_back(item.text);
    handed.push_back(std::move(one));
}

}  // namespace qem::testing::reportfixtures
