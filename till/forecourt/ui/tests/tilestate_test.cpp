/*
 * Exercises the pump tiles as plain state, without widgets. Tables of cases cover the status
 * words, the stack indicator and the pre-pay marks, and single tests cover what spans several
 * calls, such as an error that outlasts later statuses. Checks through state() see what is stored;
 * checks through view() see what is shown once notices, posting errors and the offline look are
 * laid over it. A simulated hour of mixed traffic then checks that the pump's name is never lost
 * from the view.
 */
#include "till/forecourt/ui/tilestate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace qem::till::forecourt {
namespace {

// One status word with its second text, given to a fresh tile 5, and the stored state that must
// follow.
struct StatusCase {
    const char* status;
    const char* text;
    const char* caption;  // after the status, from a tile that showed "Pump 5" in red
    TColor captionColor;
    // Empty when neither the word nor the text picks a picture, as a fresh tile has none to keep.
    const char* picture;
};

class TileStatusTable : public ::testing::TestWithParam<StatusCase> {};

TEST_P(TileStatusTable, StatusWordSetsCaptionColourAndPicture)
{
    const StatusCase& c = GetParam();
    PumpTiles tiles;
    // Every case returns true, because a fresh tile changes at least from hidden to shown.
    ASSERT_TRUE(tiles.ShowPumpStatus(c.status, c.text, 5));
    const PumpTileState& tile = tiles.state(5);
    EXPECT_TRUE(tile.shown);
    EXPECT_EQ(tile.caption, c.caption);
    EXPECT_EQ(tile.captionColor, c.captionColor);
    EXPECT_EQ(tile.picture, c.picture);
}

// Tile 5 starts in red, so red here mostly means that the colour was left alone; Idle is the one
// word that turns it black. The text "x" must not reach the caption: Money, Var and Disp are the
// words that take it over.
INSTANTIATE_TEST_SUITE_P(
    EveryStatusWord, TileStatusTable,
    ::testing::Values(StatusCase{"Disabled", "x", "Pump 5", clRed, "disable.bmp"},
                      StatusCase{"Auth", "x", "Pump 5", clRed, "Auth.bmp"},
                      StatusCase{"Money", "Bad Tote", "Bad Tote", clRed, "Money.bmp"},
                      StatusCase{"Error", "x", "Pump 5", clRed, "error.bmp"},
                      StatusCase{"Idle", "x", "Pump 5", clBlack, "Idle.bmp"},
                      StatusCase{"Var", "VTote Call", "VTote Call", clRed, "VarC.bmp"},
                      StatusCase{"Var", "VTote Init", "VTote Init", clRed, "VarI.bmp"},
                      StatusCase{"Var", "VTote Other", "VTote Other", clRed, ""},
                      StatusCase{"Call", "x", "Pump 5", clRed, "Call.bmp"},
                      StatusCase{"Disp", "12.34", "12.34", clRed, "Disp.bmp"},
                      StatusCase{"Price", "x", "Pump 5", clRed, "Price.bmp"},
                      StatusCase{"PPay", "x", "Pump 5", clRed, "PPay.bmp"},
                      StatusCase{"Alone", "x", "Pump 5", clRed, "Alone.bmp"},
                      StatusCase{"Sale", "x", "Pump 5", clRed, "PPay.bmp"}));

TEST(PumpTiles, TilesStartHiddenAsPumpNWithTheLeftColumnInRed)
{
    PumpTiles tiles;
    EXPECT_FALSE(tiles.view(1).shown);
    EXPECT_EQ(tiles.state(16).caption, "Pump 16");
    EXPECT_EQ(tiles.state(16).captionColor, clRed);
    // The starting colour changes between pumps 16 and 17, where the left column ends.
    EXPECT_EQ(tiles.state(17).captionColor, clBlack);
    EXPECT_FALSE(tiles.state(1).indicatorVisible);
}

TEST(PumpTiles, IdleTurnsAnErrorCaptionBlackButCallKeepsItRed)
{
    PumpTiles tiles;
    // Pump 20 is black to begin with, so the red found after Call can only come from the Error in
    // between.
    tiles.ShowPumpStatus("Idle", "", 20);
    tiles.ShowPumpStatus("Error", "", 20);
    tiles.ShowPumpStatus("Call", "", 20);
    EXPECT_EQ(tiles.state(20).captionColor, clRed);
    EXPECT_EQ(tiles.state(20).picture, "Call.bmp");

    // Disp overwrites the caption with the amount, and the Idle after it has to bring back both
    // the name and the black.
    tiles.ShowPumpStatus("Disp", "3.10", 20);
    tiles.ShowPumpStatus("Idle", "", 20);
    EXPECT_EQ(tiles.state(20).caption, "Pump 20");
    EXPECT_EQ(tiles.state(20).captionColor, clBlack);
}

TEST(PumpTiles, VarWithAnotherTextKeepsThePictureItHad)
{
    PumpTiles tiles;
    tiles.ShowPumpStatus("Call", "", 2);
    // "Checking" is neither of the two Var texts that have a picture, so the picture name comes
    // out empty and the tile keeps the one from Call.
    tiles.ShowPumpStatus("Var", "Checking", 2);
    EXPECT_EQ(tiles.state(2).picture, "Call.bmp");
    EXPECT_EQ(tiles.state(2).caption, "Checking");
}

TEST(PumpTiles, UnknownWordsAndPumpsChangeNothingAndTellNobody)
{
    PumpTiles tiles;
    std::vector<int> changed;
    tiles.OnTileChanged = [&](int pump) { changed.push_back(pump); };
    // A copy of the untouched tiles, against which each tile is compared once the refused calls
    // are done.
    const PumpTiles before = tiles;
    // Words are matched exactly, so "idle" and "IDLE" are as unknown as "Delivering".
    for (const char* word : {"idle", "IDLE", "Delivering", ""})
        EXPECT_FALSE(tiles.ShowPumpStatus(word, "1.00", 3)) << word;
    // 0 and 33 lie just outside the pump range of 1 to 32.
    EXPECT_FALSE(tiles.ShowPumpStatus("Idle", "", 0));
    EXPECT_FALSE(tiles.ShowPumpStatus("Idle", "", 33));
    // Pumps 0 and -1 pass the upper limit of 16 in these two methods and are turned away by the
    // range check in change().
    EXPECT_FALSE(tiles.ShowPrePay("PrePay", 0, "1.00"));
    EXPECT_FALSE(tiles.ShowPumpErrorCode(-1, 4));
    EXPECT_FALSE(tiles.ShowPostingError(40, "x"));
    for (int pump = 1; pump <= 32; ++pump)
        EXPECT_EQ(tiles.state(pump), before.state(pump)) << pump;
    EXPECT_TRUE(changed.empty());
}

TEST(PumpTiles, DispOnOnePumpTellsThatPumpOnly)
{
    PumpTiles tiles;
    std::vector<int> changed;
    tiles.OnTileChanged = [&](int pump) { changed.push_back(pump); };
    tiles.ShowPumpStatus("Disp", "12.34", 23);
    EXPECT_EQ(changed, std::vector<int>{23});
    // The same state again needs no repaint.
    tiles.ShowPumpStatus("Disp", "12.34", 23);
    EXPECT_EQ(changed, std::vector<int>{23});
}

// One call of ShowStackState on tile 4, and the indicator that must be stored after it.
struct StackCase {
    const char* state;
    const char* colour;
    int count;
    bool visibleAfter;  // from a visible red indicator when startsVisible
    bool startsVisible;
    // An indicator that was never set is red as well, so red is also the expected result where the
    // call is ignored.
    TColor colourAfter;
};

class StackIndicatorTable : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackIndicatorTable, StateWordAndCountDecideTheIndicator)
{
    const StackCase& c = GetParam();
    PumpTiles tiles;
    // UnStack needs an indicator to hide, so these cases first put up a red one.
    if (c.startsVisible)
        tiles.ShowStackState("Stack", "Red", 4, 1, "R");
    tiles.ShowStackState(c.state, c.colour, 4, c.count, "R");
    EXPECT_EQ(tiles.state(4).indicatorVisible, c.visibleAfter);
    EXPECT_EQ(tiles.state(4).indicatorColor, c.colourAfter);
    // The symbol is stored only when an indicator is put up, so a hidden one is not checked for
    // it.
    if (c.visibleAfter) {
        EXPECT_EQ(tiles.state(4).indicatorText, "R");
    }
}

// Word and count must agree: Stack with 0 shows nothing, and UnStack with 2 leaves the indicator
// up. An unknown colour or a word in the wrong case is ignored too.
INSTANTIATE_TEST_SUITE_P(Combinations, StackIndicatorTable,
                         ::testing::Values(StackCase{"Stack", "Red", 1, true, false, clRed},
                                           StackCase{"Stack", "Yellow", 2, true, false, clYellow},
                                           StackCase{"Stack", "Red", 0, false, false, clRed},
                                           StackCase{"UnStack", "Red", 0, false, true, clRed},
                                           StackCase{"UnStack", "Red", 2, true, true, clRed},
                                           StackCase{"Stack", "Blue", 2, false, false, clRed},
                                           StackCase{"stack", "Red", 2, false, false, clRed}));

// One pre-pay word for one pump, with the caption and colour that must be stored after it.
struct PrePayCase {
    const char* kind;
    int pump;
    const char* caption;
    TColor colour;  // from the left column's starting red, or black after Idle when idleFirst
    bool idleFirst;
};

class PrePayTable : public ::testing::TestWithParam<PrePayCase> {};

TEST_P(PrePayTable, PrePayMarksOnlyPumpsUpTo16AndColoursOnlyUpTo9)
{
    const PrePayCase& c = GetParam();
    PumpTiles tiles;
    // Idle makes the caption black, so a red found afterwards must come from the pre-pay mark.
    if (c.idleFirst)
        tiles.ShowPumpStatus("Idle", "", c.pump);
    tiles.ShowPrePay(c.kind, c.pump, "20.00");
    EXPECT_EQ(tiles.state(c.pump).caption, c.caption);
    EXPECT_EQ(tiles.state(c.pump).captionColor, c.colour);
}

// Pump 7 gets the mark and the red. Pump 12 gets the mark "12 20.00" but stays black, and pump 20
// gets neither. NoPay on pump 12 likewise leaves the starting red.
INSTANTIATE_TEST_SUITE_P(Pumps, PrePayTable,
                         ::testing::Values(PrePayCase{"PrePay", 7, "7 20.00", clRed, true},
                                           PrePayCase{"PrePay", 12, "12 20.00", clBlack, true},
                                           PrePayCase{"PrePay", 20, "Pump 20", clBlack, true},
                                           PrePayCase{"NoPay", 7, "Pump 7", clBlack, false},
                                           PrePayCase{"NoPay", 12, "Pump 12", clRed, false},
                                           PrePayCase{"Other", 7, "Pump 7", clRed, false}));

TEST(PumpTiles, ErrorCodeReachesOnlyTheLeftColumn)
{
    PumpTiles tiles;
    EXPECT_TRUE(tiles.ShowPumpErrorCode(16, 42));
    EXPECT_EQ(tiles.state(16).caption, "Error 42");
    // Pump 17 is refused before its tile is touched, so the name stays in place.
    EXPECT_FALSE(tiles.ShowPumpErrorCode(17, 42));
    EXPECT_EQ(tiles.state(17).caption, "Pump 17");
}

TEST(PumpTiles, PostingErrorStaysInSightThroughPollsUntilCleared)
{
    PumpTiles tiles;
    tiles.ShowPumpStatus("Money", "224.90", 3);
    tiles.ShowPostingError(3, "Sale not posted");
    // The Idle is stored beneath the posting error. It does not show yet, but it is what comes to
    // light once the error is cleared below.
    tiles.ShowPumpStatus("Idle", "", 3);
    TileView shown = tiles.view(3);
    EXPECT_EQ(shown.caption, "Pump 3");
    EXPECT_EQ(shown.detail, "Sale not posted");
    EXPECT_EQ(shown.captionColor, clRed);
    EXPECT_EQ(shown.picture, "error.bmp");

    // An empty text is how a posting error is cleared; no status does it.
    tiles.ShowPostingError(3, "");
    shown = tiles.view(3);
    EXPECT_EQ(shown.caption, "Pump 3");
    EXPECT_EQ(shown.detail, "");
    EXPECT_EQ(shown.captionColor, clBlack);
    EXPECT_EQ(shown.picture, "Idle.bmp");
}

// Why the till does not serve a pump as asked stays in sight while the pump stays where it was
// told: a preset refused at Idle until the pump calls, a tag pump without a reader while it calls.
TEST(PumpTiles, ANoticeStaysInRedUntilThePumpShowsAnotherStatus)
{
    // A notice put up at one status, the polls it must outlast and the status that takes it away.
    struct Case {
        const char* shownAt;
        std::vector<const char*> polls;  // statuses that keep the notice
        const char* ends;
    };
    // For a notice Price counts as Idle, so in the second case the polls may go back and forth
    // between the two without ending it.
    const std::vector<Case> cases{
        {"Idle", {"Idle", "Idle"}, "Call"},
        {"Price", {"Idle", "Price", "Idle"}, "Call"},  // the download happens at Idle
        {"Call", {"Call"}, "Idle"},
    };
    for (const auto& [shownAt, polls, ends] : cases) {
        SCOPED_TRACE(shownAt);
        PumpTiles tiles;
        tiles.ShowPumpStatus(shownAt, "", 4);
        EXPECT_TRUE(tiles.ShowPumpNotice(4, "Bad Amount!"));
        for (const char* poll : polls) {
            tiles.ShowPumpStatus(poll, "", 4);
            EXPECT_EQ(tiles.view(4).detail, "Bad Amount!") << poll;
            EXPECT_EQ(tiles.view(4).captionColor, clRed);
        }
        tiles.ShowPumpStatus(ends, "", 4);
        EXPECT_NE(tiles.view(4).detail, "Bad Amount!");
    }

    PumpTiles tiles;
    tiles.ShowPumpStatus("Money", "224.90", 5);
    tiles.ShowPumpNotice(5, "Code - 214");
    // Both texts are stored side by side; the view lays the posting error on last, so it hides the
    // notice.
    tiles.ShowPostingError(5, "Sale not posted");
    EXPECT_EQ(tiles.view(5).detail, "Sale not posted") << "a stuck sale outranks a notice";
}

// An hour of traffic on eight pumps, second by second: a customer calls, is authorised, fills
// at half a litre a second and hangs up; between customers come price downloads, polls without
// an answer, error codes, pre-payments, notices and a posting that fails once. Whatever the
// state, each tile keeps its pump's name, and a pump at rest shows nothing beneath it.
TEST(PumpTiles, EveryTileKeepsItsPumpsNameThroughAnHourOfTraffic)
{
    // Eight pumps all lie within the first nine, so pre-pay marks, their colours and error codes
    // reach each of them.
    constexpr int pumps = 8;
    constexpr int hour = 3600;
    PumpTiles tiles;
    for (int second = 0; second < hour; ++second) {
        for (int pump = 1; pump <= pumps; ++pump) {
            const int cycle = 20 + pump;  // each pump's customers come at their own pace
            // The offset of three seconds per pump puts them out of step. At second 0 pump 1 is at
            // 3 % 21 = 3, in the middle of a fill, while pump 8 is at 24 % 28 = 24, at rest.
            const int at = (second + 3 * pump) % cycle;
            // Counts the customers of this pump. The different remainders taken of it below make
            // the rarer events fall together in changing combinations.
            const int round = (second + 3 * pump) / cycle;
            if (at == 0)
                tiles.ShowPumpStatus("Call", "", pump);
            else if (at == 1)
                tiles.ShowPumpStatus("Auth", "", pump);
            else if (at < 12) {
                // The largest amount comes at 11: 10 * 0.5 * 22.49 = 112.45, which fits the buffer
                // easily and is the sum that Money shows a second later.
                char amount[16];
                std::snprintf(amount, sizeof amount, "%.2f", (at - 1) * 0.5 * 22.49);
                // The drivers show the running amount, or the pump's attendant.
                tiles.ShowPumpStatus("Disp", round % 3 == 0 ? "JOHN" : amount, pump);
            } else if (at == 12)
                tiles.ShowPumpStatus("Money", round % 2 == 0 ? "" : "112.45", pump);
            else if (at == 13 && round % 5 == 0)
                tiles.ShowPumpStatus("Error", "", pump);  // a poll without an answer
            else if (at == 14 && round % 7 == 0)
                tiles.ShowPumpErrorCode(pump, 42);
            else if (at == 15 && round % 4 == 0)
                tiles.ShowPrePay("PrePay", pump, "50.00");
            else if (at == 16 && round % 4 == 0)
                tiles.ShowPrePay("NoPay", pump, "");
            else if (at == 17 && round % 6 == 0)
                tiles.ShowPostingError(pump, "Error Updating PumpSale ");
            else if (at == 18) {
                // Takes back the posting error of the second before, in the rounds that had one;
                // in the others it changes nothing.
                tiles.ShowPostingError(pump, "");
                tiles.ShowPumpStatus("Price", "", pump);
            } else
                tiles.ShowPumpStatus("Idle", "", pump);
            // Comes after the Idle of the same second, so the notice is tied to Idle and stays
            // until the next customer's Call.
            if (at == 19 && round % 3 == 0)
                tiles.ShowPumpNotice(pump, "Bad Amount!");
            // Checked after every single event; ASSERT stops at the first second that fails
            // instead of repeating it for the rest of the hour.
            ASSERT_EQ(tiles.view(pump).caption, pumpCaption(pump)) << "second " << second;
        }
    }
    // The last customers leave.
    for (int pump = 1; pump <= pumps; ++pump) {
        // Each of the three calls removes something: this one a posting error, Call a notice left
        // over from Idle, and Idle any amount or mark in the caption, so the detail ends up empty.
        tiles.ShowPostingError(pump, "");
        tiles.ShowPumpStatus("Call", "", pump);
        tiles.ShowPumpStatus("Idle", "", pump);
        EXPECT_EQ(tiles.view(pump).caption, pumpCaption(pump));
        EXPECT_EQ(tiles.view(pump).detail, "") << pump;
    }
}

TEST(PumpTiles, APumpThatStopsAnsweringShowsTheOfflineLookWithoutItsStackIndicator)
{
    PumpTiles tiles;
    tiles.ShowPumpStatus("Idle", "", 6);
    tiles.ShowStackState("Stack", "Red", 6, 1, "R");
    ASSERT_TRUE(tiles.view(6).indicatorVisible);

    // Error leaves the stored indicator as it is; only the view holds it back.
    tiles.ShowPumpStatus("Error", "", 6);
    TileView shown = tiles.view(6);
    EXPECT_EQ(shown.picture, "error.bmp");
    EXPECT_EQ(shown.caption, "Pump 6");
    EXPECT_EQ(shown.captionColor, clRed);
    EXPECT_FALSE(shown.indicatorVisible);
    // The stack recount changes nothing while the pump stays away.
    tiles.ShowStackState("Stack", "Red", 6, 1, "R");
    EXPECT_FALSE(tiles.view(6).indicatorVisible);

    // Back, its waiting sale shows again.
    tiles.ShowPumpStatus("Idle", "", 6);
    // No new recount is needed, because the indicator was still stored as visible all along.
    EXPECT_TRUE(tiles.view(6).indicatorVisible);
}

}  // namespace
}  // namespace qem::till::forecourt
