// The label window over a small office station: the queue grows and shrinks through its buttons,
// and prints on the session's label printer, here a PDF file that is read back.

#include "backoffice/stock/ui/labelsentry.h"
#include "backoffice/stock/ui/labelswindow.h"

#include "backoffice/stock/labelqueue.h"
#include "backoffice/stock/tests/labelstation.h"
#include "common/settings/mivobackini.h"
#include "testing/pdf/pdfreading.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qem::backoffice::stock {
namespace {

using ::testing::HasSubstr;

// Three items in two groups, DRINK with two and HARD with one; the counts expected in the captions
// follow from this.
class LabelsWindowTest : public qem::testing::station::StationTest {
protected:
    LabelsWindowTest()
    {
        // The tables come first, as the items and groups are rows in them.
        fixture::createLabelTables();
        fixture::addStockItems({
            {4001, "TEA BAGS 100", "DRINK", 32.99},
            {3002, "TAPE", "HARD", 12.50},
            {3001, "SUNFLOWER OIL 750ML BOTTLE", "DRINK", 1249.00},
        });
        fixture::addStockGroups({"DRINK", "HARD"});
        // Written before a window is made. The x24 sheet has room for all three labels, hence the
        // single page expected in the print test.
        settings::MivoBackIniFile().write(settings::mivoback::Main::LabelType, "Avery laser L7159 (33.86 x 64 mm)  x24");
    }

    // The window, with a stock search that hands back `chosen` and counts its showings.
    std::unique_ptr<TFrmlabels> window()
    {
        // The search lambda keeps `this` and reads `chosen` at each click, so a test may change
        // the choice while the window is open, and the window must not outlive the fixture.
        // labelPrinterOf is called here, so printToPdf belongs before window().
        auto made = std::make_unique<TFrmlabels>(
            std::string(fixture::kStockTable),
            [this](const std::string& stockTable) {
                // Recorded even when nothing is chosen, so cancelled searches are counted too.
                searchedIn.push_back(stockTable);
                return chosen;
            },
            labelPrinterOf(session), prompter);
        made->show();
        return made;
    }

    // The label printer as a PDF file in a folder of the station, made when `folderExists`.
    std::filesystem::path printToPdf(bool folderExists)
    {
        // The station turns the Windows path into one inside its own folder, where the test can
        // look for the file.
        const std::filesystem::path pdf = station.path("C:\\Printed\\Labels.pdf");
        // Without the folder the file cannot be created, which is how the refused job is brought
        // about.
        if (folderExists)
            std::filesystem::create_directories(pdf.parent_path());
        session.LabelPrinter = pdf.string();
        return pdf;
    }

    core::BackOfficeSession session;
    qem::testing::prompts::ScriptedPrompter prompter;
    // Empty until a test sets it, which stands for a cancelled search.
    std::optional<double> chosen;
    std::vector<std::string> searchedIn;
};

TEST_F(LabelsWindowTest, ItemsAndGroupsJoinTheQueueAndTheCaptionCountsThem)
{
    const auto labels = window();
    EXPECT_EQ(labels->windowTitle(), "Number Of Labels To Print : 0");

    // `chosen` is still empty, so this click adds nothing; the caption reaches 1 only with the
    // next one.
    labels->btnAddItem->click();  // the search cancelled
    chosen = 3002;
    labels->btnAddItem->click();
    EXPECT_EQ(searchedIn, (std::vector<std::string>{"Stock1", "Stock1"}));
    EXPECT_EQ(labels->windowTitle(), "Number Of Labels To Print : 1");

    EXPECT_FALSE(labels->btnAddItems->isEnabled()) << "no group chosen yet";
    // The two groups and one entry more.
    ASSERT_EQ(labels->ComboBox1->count(), 3);
    labels->ComboBox1->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, the signal a user's choice gives, so the test emits
    // it to enable the button.
    emit labels->ComboBox1->activated(1);
    ASSERT_TRUE(labels->btnAddItems->isEnabled());
    // The chosen group brings two labels, which with TAPE makes three.
    labels->btnAddItems->click();
    EXPECT_EQ(labels->windowTitle(), "Number Of Labels To Print : 3");

    // Removing row 1 moves the label behind it up, so 4001 is then found at place 1.
    labels->DBGrid1->setCurrentIndex(labels->DBGrid1->model()->index(1, 1));
    labels->btnDeleteItem->click();
    EXPECT_EQ(labels->windowTitle(), "Number Of Labels To Print : 2");
    EXPECT_EQ(queuedLabels()[1].content.plunumber, 4001) << "the chosen row went";

    labels->btnDeleteAll->click();
    EXPECT_EQ(labels->windowTitle(), "Number Of Labels To Print : 0");
}

TEST_F(LabelsWindowTest, TheQueuePrintsOnTheLabelPrinterAndLeavesTheQueue)
{
    const std::filesystem::path pdf = printToPdf(true);
    // Queued before the window is made, so the window opens on a filled queue of three.
    addGroupLabels(fixture::kStockTable, kAllGroups);
    const auto labels = window();
    labels->btnPrint->click();

    EXPECT_EQ(labels->windowTitle(), "Number Of Labels To Print : 0");
    EXPECT_EQ(qem::testing::pdf::pdfInfo(pdf, "Pages"), "1");
    EXPECT_EQ(qem::testing::pdf::pdfInfo(pdf, "Title"), "Labels");
    const std::string text = qem::testing::pdf::pdfText(pdf);
    // The price 1249.00 is expected with a thousands separator. The long description is printed
    // only in part: 750ML is there and BOTTLE is not.
    for (const char* line : {"3001", "SUNFLOWER OIL 750ML", "1,249.00", "TEA BAGS 100", "32.99", "TAPE"})
        EXPECT_THAT(text, HasSubstr(line));
    EXPECT_THAT(text, ::testing::Not(HasSubstr("BOTTLE")));
}

TEST_F(LabelsWindowTest, ARefusedJobKeepsTheQueueAndSaysSo)
{
    // The printer's folder is left out, so the job cannot write its file.
    const std::filesystem::path pdf = printToPdf(false);
    addGroupLabels(fixture::kStockTable, kAllGroups);
    const auto labels = window();
    // Only the opening words are fixed; the reason that follows them is left open.
    prompter.expectErrorStartingWith("The labels were not printed: ");
    labels->btnPrint->click();

    // Labels leave the queue only after a successful print, so all three can be tried again.
    EXPECT_EQ(labels->windowTitle(), "Number Of Labels To Print : 3");
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace qem::backoffice::stock
