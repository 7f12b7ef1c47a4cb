// The label queue on a small office station: items queued from a warehouse's stock table, and
// printing that empties the queue only as far as the printer accepted the jobs.

#include "backoffice/stock/labelprinting.h"
#include "backoffice/stock/labelqueue.h"

#include "backoffice/stock/tests/labelstation.h"
#include "common/settings/mivobackini.h"
#include "platform/report/printing.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::backoffice::stock {
namespace {

using ::testing::ElementsAre;

// The middle of this text is the message of the PrintError thrown in the refusal test below, so
// the two have to change together.
constexpr const char* kRefused = "The labels were not printed: cannot start a document on Labels\n\rThey stay in the queue.";

using fixture::addStockItems;
using fixture::kStockTable;

class LabelQueueTest : public qem::testing::station::StationTest {
protected:
    // Creates the tables before each test body, as every test starts with a fixture of its own.
    LabelQueueTest() { fixture::createLabelTables(); }

    // The queued product numbers in queue order.
    static std::vector<double> queuedNumbers()
    {
        std::vector<double> numbers;
        for (const QueuedLabel& label : queuedLabels())
            numbers.push_back(label.content.plunumber);
        return numbers;
    }

    // Queues items 1..count of a stock table holding them.
    void queue(int count)
    {
        // The items are numbered from 1 and share one group. Queuing all groups then adds one
        // label per item, so the queue holds 1 to `count` in that order.
        std::vector<fixture::StockItem> items;
        for (int n = 1; n <= count; ++n)
            items.push_back({static_cast<double>(n), "ITEM", "G1", 1.0});
        addStockItems(items);
        addGroupLabels(kStockTable, kAllGroups);
    }

    qem::testing::prompts::ScriptedPrompter prompter;
};

// Listed out of number order on purpose of the order checks: a result of 3001 before 4001 cannot
// come from the order of insertion. The two DRINK items stand on either side of the HARD one by
// number.
const std::vector<fixture::StockItem> kShop = {
    {4001, "TEA BAGS 100", "DRINK", 32.99},
    {3002, "TAPE", "HARD", 12.50},
    {3001, "COFFEE 250G", "DRINK", 1249.00},
};

TEST_F(LabelQueueTest, AnItemIsQueuedByItsExactNumberWithItsPrice)
{
    addStockItems(kShop);
    EXPECT_TRUE(AddLabelForPlu(kStockTable, 3001));
    // 3003 falls between two existing numbers, so a lookup that settled for the nearest item would
    // queue the wrong label. The queue size of 1 below confirms that nothing was added.
    EXPECT_FALSE(AddLabelForPlu(kStockTable, 3003));

    const auto queued = queuedLabels();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].content.plunumber, 3001);
    EXPECT_EQ(queued[0].content.description, "COFFEE 250G");
    EXPECT_EQ(queued[0].content.sellingPrice, text::Currency::fromDouble(1249.00));
    // The group is checked in the Labels row itself, since the checks on the queued label above do
    // not cover it.
    db::Table rows("MivoBack", "Labels");
    rows.open();
    EXPECT_EQ(rows.fieldByName(field::Labels::Group).asString(), "DRINK");
}

TEST_F(LabelQueueTest, AGroupQueuesItsItemsInStockOrderAndAllQueuesEveryItemEachTime)
{
    addStockItems(kShop);
    EXPECT_EQ(addGroupLabels(kStockTable, "DRINK"), 2);
    EXPECT_THAT(queuedNumbers(), ElementsAre(3001, 4001));
    removeAllLabels();
    EXPECT_EQ(queuedLabelCount(), 0);

    EXPECT_EQ(addGroupLabels(kStockTable, kAllGroups), 3);
    // Queuing again does not skip items already waiting: three more labels follow the first three,
    // giving six.
    EXPECT_EQ(addGroupLabels(kStockTable, kAllGroups), 3);
    EXPECT_THAT(queuedNumbers(), ElementsAre(3001, 3002, 4001, 3001, 3002, 4001));
    // Removal goes by the label's own number, not the product's. The second label is the first
    // 3002, and the later 3002 stays in the queue.
    removeLabels({queuedLabels()[1].number});
    EXPECT_THAT(queuedNumbers(), ElementsAre(3001, 4001, 3001, 3002, 4001));
}

TEST_F(LabelQueueTest, GroupChoicesAreAllThenTheGroupCodes)
{
    // Added with HARD first, yet the choices list DRINK first, after the fixed entry All.
    fixture::addStockGroups({"HARD", "DRINK"});
    EXPECT_THAT(labelGroupChoices(), ElementsAre("All", "DRINK", "HARD"));
}

TEST_F(LabelQueueTest, PrintedSheetsEmptyTheQueueAndOtherLayoutNamesPrintNothing)
{
    queue(7);
    std::vector<std::size_t> jobPages;
    // A printer accepts a job by returning and refuses it by throwing. This one accepts every job
    // and notes its page count.
    const LabelJobPrinter printer = [&](const std::vector<report::Page>& pages, std::string_view title) {
        EXPECT_EQ(title, kLabelJobTitle);
        jobPages.push_back(pages.size());
    };
    // None of these names a layout, not even the shortened "Avery", so the printer is not called
    // and all seven labels stay queued.
    for (const std::string_view other : {"", "1", "Avery"})
        EXPECT_EQ(printShelfLabels(other, printer, prompter), 0);
    EXPECT_TRUE(jobPages.empty());
    EXPECT_EQ(queuedLabelCount(), 7);

    // The overload without a layout name takes it from this setting. Seven labels fit on one
    // sheet, so a single job of one page is expected.
    settings::MivoBackIniFile().write(settings::mivoback::Main::LabelType, kAvery);
    EXPECT_EQ(PrintShelfLabels(printer, prompter), 7);
    EXPECT_THAT(jobPages, ElementsAre(1));
    EXPECT_EQ(queuedLabelCount(), 0);
}

// Single labels go out one job each, so of four labels the first is accepted and leaves the queue,
// the second is refused, and the third and fourth are not tried. The result counts the accepted
// label only.
TEST_F(LabelQueueTest, ARefusedJobKeepsItsLabelsAndEveryLaterOneAndSaysSo)
{
    queue(4);
    int jobs = 0;
    const LabelJobPrinter secondRefused = [&](const std::vector<report::Page>&, std::string_view) {
        if (++jobs == 2)
            throw report::PrintError("cannot start a document on Labels");
    };
    prompter.expectError(kRefused);
    EXPECT_EQ(printShelfLabels("Single", secondRefused, prompter), 1);
    EXPECT_EQ(jobs, 2) << "no job after the refused one";
    EXPECT_THAT(queuedNumbers(), ElementsAre(2, 3, 4));

    // On a sheet layout the three remaining labels share one job, so its refusal keeps them all
    // and the count is 0.
    const LabelJobPrinter refused = [](const std::vector<report::Page>&, std::string_view) {
        throw report::PrintError("cannot start a document on Labels");
    };
    prompter.expectError(kRefused);
    EXPECT_EQ(printShelfLabels(kAvery, refused, prompter), 0);
    EXPECT_THAT(queuedNumbers(), ElementsAre(2, 3, 4));
}

}  // namespace
}  // namespace qem::backoffice::stock
