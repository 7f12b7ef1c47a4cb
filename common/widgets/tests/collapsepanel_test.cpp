/*
 * Exercises TDSCollapsePanel in real Qt windows through its public methods, synthetic mouse and
 * help events, and rendered pixels. The fixture gives each test a shown 400 by 300 window with one
 * default panel, 150 by 270 in size. Where the slide itself matters, the OnCanResize callback
 * records or overrides the widths the panel asks for. Expected numbers follow from the default
 * frame of 2, the strip of 14 and the step of 8.
 */
#include "common/widgets/collapsepanel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QTest>
#include <QToolTip>
#include <QBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qem::widgets {
namespace {

// The panel is created by a member initializer, before the constructor body shows the window, so
// it becomes visible along with its parent.
class CollapsePanelTest : public ::testing::Test {
protected:
    CollapsePanelTest()
    {
        window.resize(400, 300);
        window.show();
    }

    // Every width the panel asks its owner for.
    void recordSteps()
    {
        // Returning true with the width untouched lets each step through as requested.
        panel.OnCanResize = [this](TDSCollapsePanel&, int& width, int&) {
            requested.push_back(width);
            return true;
        };
    }

    // grab renders the panel anew on each call, so a colour can be checked without waiting for a
    // paint event.
    QColor pixel(QPoint at) { return panel.grab().toImage().pixelColor(at); }
    QPoint belowButton() const { return {panel.headerRect().center().x(), panel.buttonRect().bottom() + 20}; }

    // Declared before the panel because it is the panel's parent; it also owns and deletes the
    // panel, which is why a plain reference is enough.
    QWidget window;
    TDSCollapsePanel& panel = *new TDSCollapsePanel(&window);
    std::vector<int> requested;
};

std::vector<int> range(int from, int to, int step)
{
    std::vector<int> values;
    // The end value is included and the direction follows the sign of step, which must not be 0:
    // range(28, 44, 8) gives 28, 36, 44.
    for (int value = from; step > 0 ? value <= to : value >= to; value += step)
        values.push_back(value);
    return values;
}

TEST_F(CollapsePanelTest, StartsOpenWithTheBuiltInGlyphAndDefaultColours)
{
    EXPECT_EQ(panel.size(), QSize(150, 270));
    EXPECT_TRUE(panel.isOpen());
    EXPECT_EQ(panel.BorderWidth(), 2);
    EXPECT_EQ(panel.Step(), 8);
    EXPECT_EQ(panel.NumImage(), 2);
    EXPECT_EQ(panel.Glyph().size(), QSize(20, 32));
    // The built-in glyph is 20 wide with two cells, so a cell is 10, and 2 more make 12.
    EXPECT_EQ(panel.HeaderWidth(), 12);
    // Starts inside the border of 2; the height is 270 less the border above and below, 266.
    EXPECT_EQ(panel.headerRect(), QRect(2, 2, 14, 266));
    EXPECT_EQ(panel.focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    EXPECT_EQ(panel.ColorPanel().ActiveHeaderColor(), QColor(48, 144, 207));
    EXPECT_EQ(panel.ColorPanel().InactiveHeaderColor(), QColor(166, 202, 240));
    EXPECT_EQ(panel.ColorPanel().ActiveBorderColor(), QColor(0, 128, 0));
    EXPECT_EQ(panel.ColorPanel().InactiveBorderColor(), QColor(255, 0, 0));
}

TEST_F(CollapsePanelTest, OutOfRangePropertyValuesAreBroughtIntoRange)
{
    struct Case {
        const char* rule;
        std::function<void(TDSCollapsePanel&)> set;
        std::function<int(const TDSCollapsePanel&)> get;
        int expected;
    };
    const Case cases[] = {
        {"Step 0 is 1", [](auto& p) { p.setStep(0); }, [](auto& p) { return p.Step(); }, 1},
        {"Step -5 is 1", [](auto& p) { p.setStep(-5); }, [](auto& p) { return p.Step(); }, 1},
        {"NumImage 5 is 2", [](auto& p) { p.setNumImage(5); }, [](auto& p) { return p.NumImage(); }, 2},
        {"NumImage 0 is 1", [](auto& p) { p.setNumImage(0); }, [](auto& p) { return p.NumImage(); }, 1},
        {"BorderWidth -3 is 0", [](auto& p) { p.setBorderWidth(-3); }, [](auto& p) { return p.BorderWidth(); }, 0},
        {"HeaderWidth below the glyph cell is ignored", [](auto& p) { p.setHeaderWidth(5); },
         [](auto& p) { return p.HeaderWidth(); }, 12},
        {"HeaderWidth wider than the panel is ignored", [](auto& p) { p.setHeaderWidth(147); },
         [](auto& p) { return p.HeaderWidth(); }, 12},
        {"HeaderWidth within the panel is taken", [](auto& p) { p.setHeaderWidth(144); },
         [](auto& p) { return p.HeaderWidth(); }, 144},
        {"a glyph sets HeaderWidth to its cell + 2", [](auto& p) { p.setGlyph(QPixmap(32, 16)); },
         [](auto& p) { return p.HeaderWidth(); }, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // A new panel for each case, so that no value set by one case reaches the next. It is
        // never shown, as only property values are read.
        TDSCollapsePanel fresh(&window);
        c.set(fresh);
        EXPECT_EQ(c.get(fresh), c.expected);
    }
}

TEST_F(CollapsePanelTest, SlidesShutAndOpenStepByStepThroughTheOwnersResizeRequest)
{
    recordSteps();
    panel.CollapseButtonClick();
    EXPECT_FALSE(panel.isOpen());
    // shut width: strip 14 + border 2 + 4
    std::vector<int> expected = range(142, 22, -8);
    // The last full step ends at 22. Another 8 would pass the shut width of 20, so the slide
    // finishes with a short step of 2.
    expected.push_back(20);
    EXPECT_EQ(requested, expected);
    EXPECT_EQ(panel.width(), 20);

    requested.clear();
    panel.CollapseButtonClick();
    EXPECT_TRUE(panel.isOpen());
    // Opening counts up from the shut width: 20 + 8 = 28, on to 148, then a last step of 2 to the
    // remembered 150.
    expected = range(28, 148, 8);
    expected.push_back(150);
    EXPECT_EQ(requested, expected);
    EXPECT_EQ(panel.width(), 150);
}

TEST_F(CollapsePanelTest, OpensToTheWidthItLastHadWhileOpen)
{
    panel.resize(230, 270);
    panel.CollapseButtonClick();
    panel.resize(panel.width(), 180);  // e.g. the window grew shorter while the panel was shut
    panel.CollapseButtonClick();
    // The width comes from before the panel was shut, the height from the resize made while it was
    // shut.
    EXPECT_EQ(panel.size(), QSize(230, 180));
}

TEST_F(CollapsePanelTest, AnOwnerThatKeepsItsOwnWidthDoesNotStallTheSlide)
{
    panel.OnCanResize = [](TDSCollapsePanel&, int& width, int& height) {
        // The owner writes 150 back at each request, so the width never gets to 20. A slide that
        // waited for that width would not return from the click.
        width = 150;
        height = 100;
        return true;
    };
    panel.CollapseButtonClick();
    EXPECT_EQ(panel.size(), QSize(150, 100));
    // A refusal must also let the slide end, with the size left as it was.
    panel.OnCanResize = [](TDSCollapsePanel&, int&, int&) { return false; };
    panel.CollapseButtonClick();
    EXPECT_EQ(panel.size(), QSize(150, 100));
}

TEST_F(CollapsePanelTest, ChangingBorderOrAlignOpensAShutPanel)
{
    struct Case {
        const char* rule;
        std::function<void(TDSCollapsePanel&)> change;
    };
    const Case cases[] = {
        {"BorderWidth", [](auto& p) { p.setBorderWidth(4); }},
        {"Align", [](auto& p) { p.setAlign(TAlign::alLeft); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TDSCollapsePanel shut(&window);
        // A child created after its window was shown stays hidden until shown itself, and the
        // visibility check below depends on this.
        shut.show();
        shut.CollapseButtonClick();
        c.change(shut);
        EXPECT_TRUE(shut.isOpen());
        EXPECT_EQ(shut.width(), 150);
        EXPECT_TRUE(shut.isVisible());
    }
}

TEST_F(CollapsePanelTest, AlignTakesOnlyNoneLeftAndRightAndMovesTheHeader)
{
    for (TAlign refused : {TAlign::alClient, TAlign::alTop, TAlign::alBottom, TAlign::alCustom}) {
        // The panel starts at alNone, so an unchanged value shows that the call was ignored.
        panel.setAlign(refused);
        EXPECT_EQ(panel.Align(), TAlign::alNone);
    }

    panel.setAlign(TAlign::alLeft);
    // With alLeft the strip moves to the right edge, and docking stretches the panel to the
    // window's 300, leaving 296 inside the frame.
    EXPECT_EQ(panel.headerRect(), QRect(150 - 2 - 14, 2, 14, 296));
    EXPECT_EQ(panel.geometry(), QRect(0, 0, 150, 300));
    // The right margin is the strip of 14 plus the border of 2, which keeps children off the
    // header.
    EXPECT_EQ(panel.contentsMargins(), QMargins(2, 2, 16, 2));

    panel.setAlign(TAlign::alRight);
    EXPECT_EQ(panel.headerRect().left(), 2);
    EXPECT_EQ(panel.geometry(), QRect(250, 0, 150, 300));
    panel.CollapseButtonClick();
    // Shutting keeps the right edge in place: 400 - 20 = 380. After the window grows to 500 the
    // shut panel follows to 480.
    EXPECT_EQ(panel.geometry(), QRect(380, 0, 20, 300));
    window.resize(500, 320);
    EXPECT_EQ(panel.geometry(), QRect(480, 0, 20, 320));
}

TEST_F(CollapsePanelTest, TheButtonTogglesAndTheRestOfTheStripTakesTheFocus)
{
    QTest::mouseClick(&panel, Qt::LeftButton, {}, belowButton());
    EXPECT_TRUE(panel.isOpen());
    // Asks the window which child holds its focus; unlike hasFocus, this does not need the window
    // to be active.
    EXPECT_EQ(window.focusWidget(), &panel);

    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(80, 100));  // the panel's own area
    EXPECT_TRUE(panel.isOpen());

    QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.buttonRect().center());
    EXPECT_FALSE(panel.isOpen());
    QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.buttonRect().center());
    EXPECT_TRUE(panel.isOpen());

    // Single presses here only take the focus, as checked above, so the panel being shut comes
    // from the double click.
    QTest::mouseDClick(&panel, Qt::LeftButton, {}, belowButton());
    EXPECT_FALSE(panel.isOpen());
}

TEST_F(CollapsePanelTest, FrameAndHeaderTakeTheColoursOfTheState)
{
    const QPoint frame(0, 0);
    const QPoint strip = belowButton();
    EXPECT_EQ(pixel(frame), QColor(0, 128, 0));
    EXPECT_EQ(pixel(strip), QColor(166, 202, 240));
    // hasFocus is true only in the active window, so the window is activated before the focus is
    // set.
    QApplication::setActiveWindow(&window);
    panel.setFocus();
    ASSERT_TRUE(panel.hasFocus());
    EXPECT_EQ(pixel(strip), QColor(48, 144, 207));

    panel.CollapseButtonClick();
    EXPECT_EQ(pixel(frame), QColor(255, 0, 0));
    EXPECT_EQ(pixel(strip), QColor(166, 202, 240));  // focused, but shut
    panel.ColorPanel().setInactiveBorderColor(Qt::blue);
    EXPECT_EQ(pixel(frame), QColor(Qt::blue));

    panel.setBorderColor(false);
    // With BorderColor off, the frame shows the panel's own background whatever the state.
    EXPECT_EQ(pixel(frame), panel.palette().color(panel.backgroundRole()));
}

TEST_F(CollapsePanelTest, TheHintShowsOverTheTopOfTheStripOnlyWhenSwitchedOn)
{
    panel.setHint("Pump Sales");
    const QPoint top = panel.buttonRect().center();
    EXPECT_EQ(panel.hintAt(top), "");
    panel.setShowHint(true);
    EXPECT_EQ(panel.hintAt(top), "Pump Sales");
    EXPECT_EQ(panel.hintAt(QPoint(top.x(), 0)), "Pump Sales");  // the border above the strip
    EXPECT_EQ(panel.hintAt(belowButton()), "");
    // As high as the button but to the right of the strip, so no hint.
    EXPECT_EQ(panel.hintAt(QPoint(80, 10)), "");

    // Sent directly, so the test does not depend on hovering and the tooltip delay.
    QHelpEvent help(QEvent::ToolTip, top, panel.mapToGlobal(top));
    QApplication::sendEvent(&panel, &help);
    EXPECT_EQ(QToolTip::text(), "Pump Sales");
}

TEST_F(CollapsePanelTest, ChildrenKeepTheirPlaceWhileShutAndAreLaidOutAgainWhenOpen)
{
    auto* layout = new QVBoxLayout(&panel);
    // With no margins of its own, the layout's offset of 16 comes entirely from the panel's
    // contents margins: border 2 plus strip 14.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* list = new QListWidget(&panel);
    // Wider than the shut panel's 20, so the list could not fit if it were laid out again while
    // shut.
    list->setMinimumWidth(100);
    layout->addWidget(list);
    panel.resize(200, 270);
    QApplication::processEvents();
    const QRect laidOut = list->geometry();
    ASSERT_EQ(laidOut.left(), 16);

    panel.CollapseButtonClick();
    EXPECT_EQ(panel.width(), 20);
    EXPECT_EQ(list->geometry(), laidOut);

    // Changes the height while shut; the list must pick this up when the panel opens, ending 200 -
    // 4 = 196 high.
    panel.resize(20, 200);
    panel.CollapseButtonClick();
    // Lets pending layout events run before the geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(panel.width(), 200);
    EXPECT_EQ(list->geometry(), QRect(16, 2, 200 - 16 - 2, 200 - 4));
}

// A panel placed by its owner's layout, however deeply nested, stays where the layout puts it; only
// a free panel docks itself along its owner's side.
TEST_F(CollapsePanelTest, AnAlignedPanelInANestedLayoutKeepsTheLayoutsPlace)
{
    QWidget owner;
    owner.resize(400, 300);
    auto* column = new QVBoxLayout(&owner);
    // The stretch pushes the row to the bottom, so a panel kept by the layout lies low in the
    // window, while a docked one would start at the top.
    column->addStretch();
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    auto* laidOut = new TDSCollapsePanel(&owner);
    row->addStretch();
    row->addWidget(laidOut);
    // Docking would make the panel as tall as its owner, so a height of 100 tells the two
    // placements apart.
    laidOut->setFixedHeight(100);
    laidOut->setAlign(TAlign::alRight);
    owner.show();
    QApplication::processEvents();

    EXPECT_EQ(laidOut->height(), 100);
    EXPECT_GT(laidOut->y(), 150);

    // The contrast case: the fixture's panel is in no layout, so it docks and follows the window's
    // right edge and full height.
    panel.setAlign(TAlign::alRight);
    window.resize(420, 300);
    QApplication::processEvents();
    EXPECT_EQ(panel.geometry().right(), window.contentsRect().right());
    EXPECT_EQ(panel.height(), window.contentsRect().height());
}

}  // namespace
}  // namespace qem::widgets
