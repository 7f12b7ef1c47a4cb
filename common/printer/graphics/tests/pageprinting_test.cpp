/*
 * Prints the same two pages under several printer names and checks at the private scheduler which
 * queue received them, under which title and in which format.
 */
#include "common/printer/graphics/pageprinting.h"

#include "common/printer/graphics/tests/guienvironment.h"
#include "platform/report/printing.h"
#include "platform/report/textdocument.h"

#include <gtest/gtest.h>

#include <chrono>

namespace qem::printer::graphics {
namespace {

using PagesOnANamedPrinter = OnPrivateScheduler;

TEST_F(PagesOnANamedPrinter, ArriveAsOneJobNamedByTheTitle)
{
    struct Case {
        const char* rule;
        const char* printer;
        const char* queue;
    };
    const Case cases[] = {
        {"a queue CUPS knows", "capture", "capture"},
        {"a name CUPS does not know goes to the default queue", "Star TSP100", "office"},
        {"the setting's \"0\"", "0", "office"},
        {"no name", "", "office"},
    };
    const auto pages = report::textDocumentPages("Stock Take\fPage two\n", report::PageSetup{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Three cases share the office queue and finished jobs stay listed, so the check is on
        // growth by one, not on a total.
        const std::size_t before = cupsd().jobs(c.queue).size();
        const std::string title = std::string("Stock Take ") + c.printer;
        printPagesOn(pages, title, c.printer);

        // Waits for the job to come out of the backend before the queue's list is read.
        const auto job = cupsd().takeCapturedJob(std::chrono::seconds(20));
        ASSERT_TRUE(job.has_value());
        EXPECT_TRUE(job->starts_with("%PDF")) << job->substr(0, 40);
        const auto jobs = cupsd().jobs(c.queue);
        ASSERT_EQ(jobs.size(), before + 1);
        EXPECT_EQ(jobs.back().title, title);
        // A second captured job would mean that the pages were sent separately.
        EXPECT_FALSE(cupsd().hasCapturedJob());
    }
}

}  // namespace
}  // namespace qem::printer::graphics
