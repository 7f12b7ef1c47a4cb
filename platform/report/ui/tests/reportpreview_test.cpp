// The preview window offscreen: its keys and buttons, the page it draws, and the print and PDF
// actions it hands the pages to.

#include "platform/report/ui/reportpreview.h"

#include "platform/report/ui/pageview.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/qtapp/whenmodal.h"

#include <QAction>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qem::report::testing {
namespace {

using qem::testing::prompts::ScriptedPrompter;
using qem::testing::qtapp::whenModalShown;

// A frame on the second page only, so that which page is drawn shows.
const Rect kFrame{500, 500, 1000, 1000};

// Each page carries its number as text, so dumps of the pages differ and a missing or swapped page
// shows in a comparison.
std::vector<Page> threePages()
{
    std::vector<Page> pages(3);
    for (std::size_t index = 0; index < pages.size(); ++index)
        pages[index].items.push_back(
            {DrawnKind::Text, {100, 100, 1000, 60}, "page " + std::to_string(index + 1), Font{}, Align::Left, kBlack});
    pages[1].items.push_back({DrawnKind::Frame, kFrame, "", Font{}, Align::Left, kBlack});
    return pages;
}

// Runs a real preview with its outside effects replaced: the actions record what they receive, the
// chooser returns a set path and the prompter is scripted. The lambdas use members through this,
// so the recorders are declared before the preview, which is also destroyed before them.
class ReportPreviewTest : public ::testing::Test {
protected:
    ReportPreviewTest()
    {
        // A fixed size gives every test the same starting fit, and showing the window lets its
        // layout size the page area.
        preview.resize(600, 700);
        preview.show();
    }

    // Finds an action by the object name the preview gives it, so the tests do not depend on
    // captions.
    QAction& action(const char* name)
    {
        auto* found = preview.findChild<QAction*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    QSpinBox& pageBox() { return *preview.findChild<QSpinBox*>("pageBox"); }
    // Sends the key to the window itself, the place where the preview turns keys into commands.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&preview, static_cast<Qt::Key>(key), modifiers);
    }
    // Whether the frame's left edge is drawn, at the scale the preview shows.
    bool frameDrawn()
    {
        // Renders the page view into an image of its own, so scrolling and the window around it
        // play no part.
        const QImage shown = preview.findChild<PageView*>("page")->grab().toImage();
        const double scale = preview.state().pixelsPerTenth();
        // Samples halfway down the left edge: the frame starts at 500 and is 1000 high, hence the
        // 500 added to y. At a scale of 0.2 that is 100 pixels right and 200 down from the page's
        // corner. The point is well below the text, which ends at 160 tenths.
        const QColor edge = shown.pixelColor(kPageGap + static_cast<int>(std::lround(kFrame.x * scale)),
                                             kPageGap + static_cast<int>(std::lround((kFrame.y + 500) * scale)));
        // Lightness runs from 0 for black to 255 for white. The threshold is far from black
        // because a thin line may be blended with the paper.
        return edge.lightness() < 160;
    }

    std::vector<std::vector<Page>> printed;
    std::vector<std::filesystem::path> saved;
    std::vector<std::string> suggestedNames;
    // Stands for the user's answer in the save dialog; resetting it plays a cancel.
    std::optional<std::filesystem::path> chosenPath = "/tmp/out.pdf";
    // While this is empty the actions succeed. Any other text is thrown as the error before
    // anything is recorded.
    std::string failure;
    ScriptedPrompter prompter;
    PreviewActions actions{[this](const std::vector<Page>& pages) {
                               if (!failure.empty())
                                   throw std::runtime_error(failure);
                               printed.push_back(pages);
                           },
                           [this](const std::vector<Page>& pages, const std::filesystem::path& path) {
                               if (!failure.empty())
                                   throw std::runtime_error(failure);
                               EXPECT_EQ(pages.size(), 3u);
                               saved.push_back(path);
                           }};
    // The title holds a slash so that the window title, which keeps it, can be told from the
    // suggested file name, which must not. Passing a chooser keeps the modal file dialog from
    // opening.
    ReportPreview preview{threePages(), "Sales 01/12", actions, prompter, nullptr,
                          [this](QWidget&, const std::string& suggested) {
                              suggestedNames.push_back(suggested);
                              return chosenPath;
                          }};
};

TEST_F(ReportPreviewTest, OpensOnTheFirstPageFittedUnderTheReportsTitle)
{
    EXPECT_EQ(preview.windowTitle(), "Sales 01/12");
    EXPECT_EQ(pageBox().text(), "1 of 3");
    EXPECT_EQ(preview.state().zoomMode(), ZoomMode::FitPage);
    EXPECT_TRUE(action("fitPage").isChecked());
    EXPECT_FALSE(action("fitWidth").isChecked());
}

TEST_F(ReportPreviewTest, PagingKeysMoveThroughThePagesAndTheButtonsFollow)
{
    EXPECT_FALSE(action("firstPage").isEnabled());
    EXPECT_FALSE(action("previousPage").isEnabled());
    EXPECT_TRUE(action("nextPage").isEnabled());
    // The frame is on page 2 alone, so this and the check after PgDn prove that the drawing
    // changes and not just the number in the box.
    EXPECT_FALSE(frameDrawn());

    key(Qt::Key_PageDown);
    EXPECT_EQ(pageBox().value(), 2);
    EXPECT_TRUE(frameDrawn());
    EXPECT_TRUE(action("previousPage").isEnabled());
    EXPECT_TRUE(action("nextPage").isEnabled());

    key(Qt::Key_End);
    EXPECT_EQ(pageBox().text(), "3 of 3");
    EXPECT_FALSE(action("nextPage").isEnabled());
    EXPECT_FALSE(action("lastPage").isEnabled());
    EXPECT_TRUE(action("firstPage").isEnabled());

    key(Qt::Key_PageUp);
    EXPECT_EQ(pageBox().value(), 2);
    key(Qt::Key_Home);
    EXPECT_EQ(pageBox().value(), 1);
}

TEST_F(ReportPreviewTest, ButtonsAndThePageBoxChangeThePage)
{
    action("lastPage").trigger();
    EXPECT_EQ(preview.state().pageNumber(), 3);
    action("previousPage").trigger();
    EXPECT_EQ(pageBox().value(), 2);
    // Setting the value from outside emits valueChanged as typing a number does, so this takes the
    // user's path into the state. The preview's own updates of the box are blocked from doing so.
    pageBox().setValue(1);
    EXPECT_EQ(preview.state().pageNumber(), 1);
    EXPECT_FALSE(action("previousPage").isEnabled());
}

TEST_F(ReportPreviewTest, ZoomKeysAndButtonsResizeThePage)
{
    auto* view = preview.findChild<PageView*>("page");
    const int fitted = view->width();

    key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(preview.state().zoomMode(), ZoomMode::Free);
    EXPECT_FALSE(action("fitPage").isChecked());
    EXPECT_GT(view->width(), fitted);
    EXPECT_EQ(view->width(), preview.state().canvasWidth());

    // Two steps down are needed: the first may only undo the step up. From a fit of 0.5, zooming
    // in gives 0.75, the first step out returns to 0.5 and the second goes below it.
    key(Qt::Key_Minus);
    key(Qt::Key_Minus);
    EXPECT_LT(view->width(), fitted);

    action("actualSize").trigger();
    EXPECT_DOUBLE_EQ(preview.state().zoom(), 1.0);
    EXPECT_TRUE(action("actualSize").isChecked());
    for (int step = 0; step < 12; ++step)
        action("zoomIn").trigger();
    EXPECT_FALSE(action("zoomIn").isEnabled());
    // Fitting again must give the very width from the start, however far the zoom has moved since.
    action("fitPage").trigger();
    EXPECT_EQ(view->width(), fitted);
}

TEST_F(ReportPreviewTest, FitPageFollowsTheWindowsSize)
{
    auto* view = preview.findChild<PageView*>("page");
    const int fitted = view->height();
    // Nothing here calls the preview directly: the new window size resizes the page area, whose
    // event the preview filters to fit the page again.
    preview.resize(800, 1000);
    EXPECT_GT(view->height(), fitted);
    // A fitted page, gap included, must not need scrolling.
    EXPECT_LE(view->height(), preview.findChild<QScrollArea*>()->viewport()->height());
}

TEST_F(ReportPreviewTest, FitWidthScrollsThePageDownOnly)
{
    auto* area = preview.findChild<QScrollArea*>();
    action("fitWidth").trigger();
    // The scroll bars come and go in a queued call.
    QCoreApplication::processEvents();
    // At full width the portrait page is taller than the area, so the vertical bar appears. The
    // fit has already left room for it, or it would cover part of the width and bring up the
    // horizontal bar too.
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    // The two pixels allow for rounding the canvas to whole pixels.
    EXPECT_GE(preview.findChild<PageView*>("page")->width(), area->viewport()->width() - 2);
}

TEST_F(ReportPreviewTest, PrintHandsOverEveryPage)
{
    action("print").trigger();
    ASSERT_EQ(printed.size(), 1u);
    // The pages are compared through their text dumps, which cover content and order at once.
    EXPECT_EQ(dumpPages(printed.front()), dumpPages(threePages()));
    EXPECT_TRUE(preview.isVisible());
}

TEST_F(ReportPreviewTest, SavePdfAsksForThePathSuggestingTheTitle)
{
    action("savePdf").trigger();
    EXPECT_EQ(suggestedNames, std::vector<std::string>{"Sales 01-12.pdf"});
    EXPECT_EQ(saved, std::vector<std::filesystem::path>{"/tmp/out.pdf"});

    // With no path chosen the save action must not run, so the count stays at the one file saved
    // before.
    chosenPath.reset();
    action("savePdf").trigger();
    EXPECT_EQ(saved.size(), 1u) << "a cancelled choice saves nothing";
}

TEST_F(ReportPreviewTest, AFailedPrintOrSaveIsToldAndThePreviewStaysOpen)
{
    failure = "The printer \"Office\" is not known";
    // The error is announced to the prompter before each trigger, because the action fails and is
    // reported while trigger is still running.
    prompter.expectError(failure);
    action("print").trigger();
    prompter.expectError(failure);
    action("savePdf").trigger();
    prompter.verify();
    EXPECT_TRUE(preview.isVisible());
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(saved.empty());
}

TEST_F(ReportPreviewTest, CloseClosesThePreview)
{
    action("close").trigger();
    EXPECT_FALSE(preview.isVisible());
}

TEST(ShowPreviewTest, ShowsThePreviewModallyUntilItIsClosed)
{
    ScriptedPrompter prompter;
    bool shown = false;
    // The callback has to be set up first, since showPreview returns only after the dialog closes,
    // and it is the callback that closes it.
    whenModalShown<ReportPreview>([&shown](ReportPreview& preview) {
        shown = true;
        EXPECT_EQ(preview.windowTitle(), "Stock list");
        EXPECT_EQ(preview.state().pageCount(), 3);
        preview.reject();
    });
    // The actions can be left empty because the test never prints or saves.
    showPreview(threePages(), "Stock list", {}, prompter);
    // Makes the test fail if the callback never ran, in which case its own checks would have been
    // skipped unnoticed.
    EXPECT_TRUE(shown);
}

TEST(EmptyPreviewTest, OffersNeitherPagingNorZoom)
{
    ScriptedPrompter prompter;
    ReportPreview preview({}, "Empty", {}, prompter);
    preview.show();
    EXPECT_FALSE(preview.findChild<QSpinBox*>("pageBox")->isEnabled());
    // An empty report puts the box on 0, not on a first page that does not exist.
    EXPECT_EQ(preview.findChild<QSpinBox*>("pageBox")->text(), "0 of 0");
    for (const char* name : {"firstPage", "nextPage", "zoomIn", "fitWidth"})
        EXPECT_FALSE(preview.findChild<QAction*>(name)->isEnabled()) << name;
}

}  // namespace
}  // namespace qem::report::testing
