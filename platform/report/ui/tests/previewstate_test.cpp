// The preview's paging, the scale of each zoom mode for a given view, and its keys.

#include "platform/report/previewstate.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace qem::report::testing {
namespace {

// At 254 dots per inch a pixel is a tenth of a millimetre, so the scale is the zoom.
constexpr double kTenthDots = 254;

// Makes identical pages without items, enough for paging and scaling, which depend on the count
// and the page setup. A count of 0 gives the empty report.
std::vector<Page> pages(int count, Orientation orientation = Orientation::Portrait)
{
    Page page;
    page.setup.orientation = orientation;
    return std::vector<Page>(static_cast<std::size_t>(count), page);
}

// One walk through the pages: go to startPage, then apply the command if there is one. Without a
// command the case checks goToPage alone.
struct PagingCase {
    std::string name;
    int pageCount;
    int startPage;
    std::optional<PreviewCommand> command;
    int expectedPage;
};

class PagingTest : public ::testing::TestWithParam<PagingCase> {};

TEST_P(PagingTest, StaysWithinTheFirstAndTheLastPage)
{
    const PagingCase& test = GetParam();
    PreviewState state(pages(test.pageCount));
    // The start page goes through goToPage, so a start outside the report is brought into range
    // before the command runs.
    state.goToPage(test.startPage);
    if (test.command)
        state.apply(*test.command);
    EXPECT_EQ(state.pageNumber(), test.expectedPage);
}

// With three pages, going to -4 lands on 1 and going to 9 lands on 3, and Next on page 3 stays
// there. With no pages the number is 0 even after asking for page 1 and then Next. The last
// argument names each test after its case, so names must be unique and made of characters a test
// name allows.
INSTANTIATE_TEST_SUITE_P(
    Commands, PagingTest,
    ::testing::Values(PagingCase{"OpensOnTheFirstPage", 3, 1, std::nullopt, 1},
                      PagingCase{"GoToBelowTheFirstShowsTheFirst", 3, -4, std::nullopt, 1},
                      PagingCase{"GoToPastTheLastShowsTheLast", 3, 9, std::nullopt, 3},
                      PagingCase{"NextPage", 3, 1, PreviewCommand::NextPage, 2},
                      PagingCase{"NextOnTheLastStays", 3, 3, PreviewCommand::NextPage, 3},
                      PagingCase{"PreviousPage", 3, 3, PreviewCommand::PreviousPage, 2},
                      PagingCase{"PreviousOnTheFirstStays", 3, 1, PreviewCommand::PreviousPage, 1},
                      PagingCase{"FirstPage", 3, 3, PreviewCommand::FirstPage, 1},
                      PagingCase{"LastPage", 3, 2, PreviewCommand::LastPage, 3},
                      PagingCase{"ZoomKeepsThePage", 3, 2, PreviewCommand::ZoomIn, 2},
                      PagingCase{"NoPagesShowsNone", 0, 1, PreviewCommand::NextPage, 0}),
    [](const auto& info) { return info.param.name; });

// A paging command is enabled exactly when it would change the page. First and Previous therefore
// share one expectation, and Next and Last the other.
TEST(PreviewStateTest, PagingCommandsAreEnabledOnlyWhereTheyMove)
{
    struct Expected {
        int pageCount;
        int page;
        bool backwards;  // first and previous
        bool forwards;   // next and last
    };
    // The middle page of three allows both directions, each end allows one, and a single page
    // allows neither.
    for (const Expected& expected :
         {Expected{3, 1, false, true}, Expected{3, 2, true, true}, Expected{3, 3, true, false}, Expected{1, 1, false, false}}) {
        PreviewState state(pages(expected.pageCount));
        state.goToPage(expected.page);
        // The trace tells which row failed, as the loop runs all of them in one test.
        SCOPED_TRACE("page " + std::to_string(expected.page) + " of " + std::to_string(expected.pageCount));
        EXPECT_EQ(state.enabled(PreviewCommand::FirstPage), expected.backwards);
        EXPECT_EQ(state.enabled(PreviewCommand::PreviousPage), expected.backwards);
        EXPECT_EQ(state.enabled(PreviewCommand::NextPage), expected.forwards);
        EXPECT_EQ(state.enabled(PreviewCommand::LastPage), expected.forwards);
    }
}

TEST(PreviewStateTest, WithoutPagesNothingIsEnabledAndOnlyTheGapIsShown)
{
    PreviewState state(pages(0));
    // The view has ample room, so the disabled zooms come from the lack of pages and not from a
    // small window.
    state.setViewport({800, 600, 16, 96});
    for (PreviewCommand command : {PreviewCommand::FirstPage, PreviewCommand::NextPage, PreviewCommand::FitPage,
                                   PreviewCommand::ZoomIn, PreviewCommand::ZoomOut})
        EXPECT_FALSE(state.enabled(command));
    // With no page to measure, the canvas is the gap on two opposite edges and nothing between
    // them.
    EXPECT_EQ(state.canvasWidth(), 2 * kPageGap);
    EXPECT_EQ(state.canvasHeight(), 2 * kPageGap);
}

// A view, the commands applied in it and the scale and mode they must end in. The viewport lists
// width, height, scroll bar thickness and dots per inch. The scale is in pixels per tenth of a
// millimetre, so at 96 dots full size is 96 / 254, not 1.
struct ScaleCase {
    std::string name;
    Orientation orientation;
    Viewport viewport;
    std::vector<PreviewCommand> commands;
    double expectedScale;
    ZoomMode expectedMode;
};

class ScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// An A4 page is 2100 by 2970 tenths; the gap takes 20 pixels off each side of the view.
TEST_P(ScaleTest, FollowsTheModeTheViewAndTheScreen)
{
    const ScaleCase& test = GetParam();
    PreviewState state(pages(2, test.orientation));
    // The view is set before the commands because a zoom step starts from the current scale, which
    // in a fitted mode comes from the view.
    state.setViewport(test.viewport);
    // A step moves to the nearest fixed zoom beyond the current one. From a fit of 0.5 zooming in
    // gives 0.75; a view 1802 high fits at (1802 - 20) / 2970 = 0.6, from which zooming out gives
    // 0.5. From 1, zooming in gives 1.25 and zooming out twice gives 0.5. Fit width in the 2000 by
    // 1505 view is (2000 - 20 - 16) / 2100, about 0.935, so the next step up is 1.
    for (PreviewCommand command : test.commands)
        state.apply(command);
    // The scales are quotients of floating-point numbers, so they are compared within a small
    // tolerance.
    EXPECT_NEAR(state.pixelsPerTenth(), test.expectedScale, 1e-9);
    EXPECT_EQ(state.zoomMode(), test.expectedMode);
}

// Fitting the page takes the smaller of two ratios: in 2000 by 1505, 1485 / 2970 = 0.5 for the
// height beats 1980 / 2100 for the width. Fit width at 1070 wide first gives 1050 / 2100 = 0.5, a
// page 1485 high. A view 1505 high holds that exactly, so no bar is needed; one 1000 high does
// not, so the bar's 20 pixels come off and 1030 / 2100 remains. Results outside the zoom limits
// are clamped, as the tiny and huge views show.
INSTANTIATE_TEST_SUITE_P(
    Modes, ScaleTest,
    ::testing::Values(
        ScaleCase{"OpensFittingThePageByHeight", Orientation::Portrait, {2000, 1505, 16, kTenthDots}, {}, 0.5,
                  ZoomMode::FitPage},
        ScaleCase{"FitPageByWidth", Orientation::Portrait, {1070, 5000, 16, kTenthDots}, {PreviewCommand::FitPage},
                  0.5, ZoomMode::FitPage},
        ScaleCase{"FitPageOfALandscapePage", Orientation::Landscape, {1505, 5000, 16, kTenthDots}, {}, 0.5,
                  ZoomMode::FitPage},
        ScaleCase{"FitPageInATinyViewIsTheSmallestZoom", Orientation::Portrait, {10, 10, 16, kTenthDots}, {},
                  kMinZoom, ZoomMode::FitPage},
        ScaleCase{"FitPageInAHugeViewIsTheLargestZoom", Orientation::Portrait, {90000, 90000, 16, kTenthDots}, {},
                  kMaxZoom, ZoomMode::FitPage},
        ScaleCase{"FitWidthLeavesRoomForTheScrollBarOfATallPage", Orientation::Portrait, {1070, 1000, 20, kTenthDots},
                  {PreviewCommand::FitWidth}, 1030.0 / 2100, ZoomMode::FitWidth},
        ScaleCase{"FitWidthTakesTheWholeWidthWhenThePageFits", Orientation::Portrait, {1070, 1505, 20, kTenthDots},
                  {PreviewCommand::FitWidth}, 0.5, ZoomMode::FitWidth},
        ScaleCase{"ActualSizeAtTheScreensDots", Orientation::Portrait, {300, 300, 16, 96},
                  {PreviewCommand::ActualSize}, 96 / 254.0, ZoomMode::Actual},
        ScaleCase{"ZoomInFromAFittedPageTakesTheNextStep", Orientation::Portrait, {2000, 1505, 16, kTenthDots},
                  {PreviewCommand::ZoomIn}, 0.75, ZoomMode::Free},
        ScaleCase{"ZoomOutFromAFittedPageTakesTheStepBelow", Orientation::Portrait, {2000, 1802, 16, kTenthDots},
                  {PreviewCommand::ZoomOut}, 0.5, ZoomMode::Free},
        ScaleCase{"ZoomInFromAStepTakesTheNext", Orientation::Portrait, {300, 300, 16, 96},
                  {PreviewCommand::ActualSize, PreviewCommand::ZoomIn}, 1.25 * 96 / 254, ZoomMode::Free},
        ScaleCase{"ZoomOutFromAStepTakesTheOneBelow", Orientation::Portrait, {300, 300, 16, kTenthDots},
                  {PreviewCommand::ActualSize, PreviewCommand::ZoomOut, PreviewCommand::ZoomOut}, 0.5,
                  ZoomMode::Free},
        ScaleCase{"ZoomInStopsAtTheLargestZoom", Orientation::Portrait, {300, 300, 16, kTenthDots},
                  std::vector<PreviewCommand>(12, PreviewCommand::ZoomIn), kMaxZoom, ZoomMode::Free},
        ScaleCase{"ZoomOutStopsAtTheSmallestZoom", Orientation::Portrait, {300, 300, 16, kTenthDots},
                  std::vector<PreviewCommand>(12, PreviewCommand::ZoomOut), kMinZoom, ZoomMode::Free},
        ScaleCase{"ZoomInFromFitWidthTakesTheStepAboveIt", Orientation::Portrait, {2000, 1505, 16, kTenthDots},
                  {PreviewCommand::ZoomIn, PreviewCommand::FitWidth, PreviewCommand::ZoomIn}, 1.0, ZoomMode::Free},
        ScaleCase{"FitPageAfterAZoomFitsAgain", Orientation::Portrait, {2000, 1505, 16, kTenthDots},
                  {PreviewCommand::ZoomIn, PreviewCommand::FitPage}, 0.5, ZoomMode::FitPage}),
    [](const auto& info) { return info.param.name; });

// The fit in this view is 0.5, so the A4 page measures 2100 * 0.5 = 1050 by 2970 * 0.5 = 1485
// pixels, and the gap is added on both edges of each dimension.
TEST(PreviewStateTest, TheCanvasIsThePageAtItsScaleAndTheGap)
{
    PreviewState state(pages(1));
    state.setViewport({2000, 1505, 16, kTenthDots});
    EXPECT_EQ(state.canvasWidth(), 1050 + 2 * kPageGap);
    EXPECT_EQ(state.canvasHeight(), 1485 + 2 * kPageGap);
}

TEST(PreviewStateTest, OnlyTheFittedZoomsFollowTheView)
{
    PreviewState state(pages(1));
    state.setViewport({2000, 1505, 16, kTenthDots});
    // Zooming in leaves the fitted mode for the free zoom 0.75.
    state.apply(PreviewCommand::ZoomIn);
    // The smaller view must not touch the free zoom, yet the state has to remember it: the later
    // FitPage uses these 500 pixels, giving (500 - 20) / 2970.
    state.setViewport({500, 500, 16, kTenthDots});
    EXPECT_NEAR(state.pixelsPerTenth(), 0.75, 1e-9);
    state.apply(PreviewCommand::FitPage);
    EXPECT_NEAR(state.pixelsPerTenth(), 480.0 / 2970, 1e-9);
}

// At a limit only the direction that leads past it is disabled, so the user can always step back.
TEST(PreviewStateTest, ZoomIsDisabledAtItsLimits)
{
    PreviewState state(pages(1));
    state.setViewport({300, 300, 16, 96});
    // Twelve steps are more than the way from the fitted scale to the largest zoom takes; the
    // surplus ones must leave the zoom at the limit. The second loop crosses the whole range
    // downwards.
    for (int step = 0; step < 12; ++step)
        state.apply(PreviewCommand::ZoomIn);
    EXPECT_FALSE(state.enabled(PreviewCommand::ZoomIn));
    EXPECT_TRUE(state.enabled(PreviewCommand::ZoomOut));
    for (int step = 0; step < 12; ++step)
        state.apply(PreviewCommand::ZoomOut);
    EXPECT_TRUE(state.enabled(PreviewCommand::ZoomIn));
    EXPECT_FALSE(state.enabled(PreviewCommand::ZoomOut));
}

// A key with its modifiers and the command it stands for, or no value when the preview should
// leave the key to others.
struct KeyCase {
    std::string name;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::optional<PreviewCommand> expected;
};

class KeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTest, GivesItsCommand)
{
    const KeyCase& test = GetParam();
    EXPECT_EQ(commandForKey(test.key, test.modifiers), test.expected);
}

// Plus is accepted with Shift because many keyboard layouts need Shift to type it, and with the
// keypad modifier because Qt sets that for keypad keys. Control is optional for zooming. Alt with
// a paging key gives no command, so a modifier is not simply ignored.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    ::testing::Values(KeyCase{"PageUp", Qt::Key_PageUp, Qt::NoModifier, PreviewCommand::PreviousPage},
                      KeyCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier, PreviewCommand::NextPage},
                      KeyCase{"Home", Qt::Key_Home, Qt::NoModifier, PreviewCommand::FirstPage},
                      KeyCase{"End", Qt::Key_End, Qt::NoModifier, PreviewCommand::LastPage},
                      KeyCase{"Plus", Qt::Key_Plus, Qt::NoModifier, PreviewCommand::ZoomIn},
                      KeyCase{"CtrlPlus", Qt::Key_Plus, Qt::ControlModifier, PreviewCommand::ZoomIn},
                      KeyCase{"CtrlShiftPlus", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier,
                              PreviewCommand::ZoomIn},
                      KeyCase{"KeypadPlus", Qt::Key_Plus, Qt::KeypadModifier, PreviewCommand::ZoomIn},
                      KeyCase{"Minus", Qt::Key_Minus, Qt::NoModifier, PreviewCommand::ZoomOut},
                      KeyCase{"CtrlMinus", Qt::Key_Minus, Qt::ControlModifier, PreviewCommand::ZoomOut},
                      KeyCase{"AltPageDownIsNone", Qt::Key_PageDown, Qt::AltModifier, std::nullopt},
                      KeyCase{"OtherKeysAreNone", Qt::Key_A, Qt::NoModifier, std::nullopt}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qem::report::testing
