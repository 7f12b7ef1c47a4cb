/*
 * Sends statuses and stacked sales through a PumpDisplay and checks what the tile widgets then
 * show: text, colour, picture, position and visibility. A status reaches its tile at once, while a
 * sale written to the stack table reaches it through RefreshStackStates. The remaining tests cover
 * the fit of the labels, the clicks on the pictures and the refresh timer.
 */
#include "till/forecourt/ui/pumptilespanel.h"

#include "till/forecourt/ui/pumpdisplay.h"
#include "till/forecourt/ui/tests/stackstation.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace qem::till::forecourt::testing {
namespace {

class PumpTilesPanelTest : public StackStation {
protected:
    // Reads the WindowText role because that is the palette colour a QLabel draws its text with.
    QColor captionColour(int pump) const
    {
        return panel.tile(pump)->caption()->palette().color(QPalette::WindowText);
    }

    PumpDisplay display{environment(32)};
    PumpTilesPanel panel{display};
};

TEST_F(PumpTilesPanelTest, TilesSitInTwoColumnsWithTheOddPumpOnTheLeft)
{
    EXPECT_EQ(panel.tile(1)->parentWidget(), panel.Panel1());
    EXPECT_EQ(panel.tile(17)->parentWidget(), panel.Panel2());
    // Pumps 23 and 24 share a row with the odd one on the left, and 21 sits in a row above them.
    EXPECT_LT(panel.tile(23)->x(), panel.tile(24)->x());
    EXPECT_EQ(panel.tile(23)->y(), panel.tile(24)->y());
    EXPECT_LT(panel.tile(21)->y(), panel.tile(23)->y());
    // findChild compares object names exactly, so the lower-case p of pump 16 and the capital P of
    // pump 17 both matter.
    EXPECT_NE(panel.findChild<QLabel*>("p16"), nullptr);
    EXPECT_NE(panel.findChild<QLabel*>("P17"), nullptr);
    EXPECT_NE(panel.findChild<QLabel*>("l32"), nullptr);
    // isHidden() reads the widget's own flag. isVisible() would be false here whatever the tile's
    // state, because the panel itself is not shown.
    for (int pump = 1; pump <= 32; ++pump)
        EXPECT_TRUE(panel.tile(pump)->isHidden()) << pump;
}

TEST_F(PumpTilesPanelTest, StatusChangeRepaintsThatTileOnly)
{
    display.ShowPumpStatus("Disp", "12.34", 23);
    PumpTile& tile = *panel.tile(23);
    EXPECT_FALSE(tile.isHidden());
    EXPECT_EQ(tile.caption()->text(), "Pump 23");
    EXPECT_FALSE(tile.caption()->isHidden());
    // The amount goes to the detail label, so the caption can keep the pump's name.
    EXPECT_EQ(tile.detail()->text(), "12.34");
    EXPECT_FALSE(tile.detail()->isHidden());
    EXPECT_EQ(tile.pictureName(), "Disp.bmp");
    // A pixmap that is not null shows that the picture was really loaded, beyond its name being
    // set.
    EXPECT_FALSE(tile.picture()->pixmap().isNull());
    for (int pump = 1; pump <= 32; ++pump)
        EXPECT_EQ(panel.tile(pump)->isHidden(), pump != 23) << pump;
}

TEST_F(PumpTilesPanelTest, CaptionColourFollowsErrorAndIdle)
{
    display.ShowPumpStatus("Error", "", 18);
    EXPECT_EQ(captionColour(18), QColor(Qt::red));
    // Call brings no colour of its own, so the red left by Error has to stay until Idle turns it
    // black.
    display.ShowPumpStatus("Call", "", 18);
    EXPECT_EQ(captionColour(18), QColor(Qt::red));
    display.ShowPumpStatus("Idle", "", 18);
    EXPECT_EQ(captionColour(18), QColor(Qt::black));
    EXPECT_EQ(panel.tile(18)->caption()->text(), "Pump 18");
}

TEST_F(PumpTilesPanelTest, StackIndicatorShowsTheCurrencySymbolWhileSalesWait)
{
    display.ShowPumpStatus("Idle", "", 3);
    stackSale(3, "10.00");
    // The sale was put straight into the table; this recount is what carries it to the tile.
    display.RefreshStackStates();
    QLabel& indicator = *panel.tile(3)->indicator();
    EXPECT_FALSE(indicator.isHidden());
    EXPECT_EQ(indicator.text(), "R");
    EXPECT_EQ(indicator.palette().color(QPalette::WindowText), QColor(Qt::red));

    clearStack();
    display.RefreshStackStates();
    EXPECT_TRUE(indicator.isHidden());
}

TEST_F(PumpTilesPanelTest, AStoppedPumpDropsItsStackIndicatorForTheErrorLook)
{
    display.ShowPumpStatus("Idle", "", 4);
    stackSale(4, "10.00");
    display.RefreshStackStates();
    PumpTile& tile = *panel.tile(4);
    ASSERT_FALSE(tile.indicator()->isHidden());

    display.ShowPumpStatus("Error", "", 4);
    // The sale is still on the stack, so this recount would bring the indicator back if the Error
    // status did not hold it down.
    display.RefreshStackStates();
    EXPECT_TRUE(tile.indicator()->isHidden());
    EXPECT_EQ(tile.pictureName(), "error.bmp");
    EXPECT_EQ(tile.caption()->text(), "Pump 4");
    EXPECT_EQ(captionColour(4), QColor(Qt::red));
}

// With the station's font: the longest name, the widest running amount and the indicator fit.
TEST_F(PumpTilesPanelTest, NameAmountAndIndicatorFitTheTile)
{
    display.ShowPumpStatus("Money", "9995.61", 32);
    stackSale(32, "9995.61");
    display.RefreshStackStates();
    const PumpTile& tile = *panel.tile(32);
    for (const QLabel* label : {tile.caption(), tile.detail(), tile.indicator()}) {
        EXPECT_FALSE(label->isHidden()) << label->objectName().toStdString();
        // The text is measured in the label's own font against the room inside its margins; a
        // wider text would be cut off.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << label->objectName().toStdString();
        EXPECT_TRUE(tile.rect().contains(label->geometry())) << label->objectName().toStdString();
        EXPECT_FALSE(label->geometry().intersects(tile.picture()->geometry()));
    }
    // The labels must also keep clear of one another, as a text can fit its own label and still be
    // covered by a neighbour.
    EXPECT_FALSE(tile.caption()->geometry().intersects(tile.indicator()->geometry()));
    EXPECT_FALSE(tile.caption()->geometry().intersects(tile.detail()->geometry()));
}

TEST_F(PumpTilesPanelTest, PictureClicksReportPumpsUpTo16)
{
    QSignalSpy clicks(&panel, &PumpTilesPanel::pumpPictureClicked);
    // Shown first so that the clicks land on visible pictures. Each pump also gets a status before
    // its click, because its tile is hidden until then.
    panel.show();
    for (const int pump : {5, 16, 20}) {
        display.ShowPumpStatus("Idle", "", pump);
        QTest::mouseClick(panel.tile(pump)->picture(), Qt::LeftButton);
    }
    // Three clicks give two signals: pump 20 lies above 16 and reports nothing.
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 5);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 16);
}

TEST_F(PumpTilesPanelTest, Timer3RunsOnlyWhenMulipalPumpPosIsSet)
{
    EXPECT_FALSE(panel.Timer3().isActive());
    PumpDisplayEnvironment env = environment(4);
    // environment() leaves this flag off, so it is set here before the display and its panel are
    // built from it.
    env.MulipalPumpPosEnabled = true;
    PumpDisplay refreshing(env);
    PumpTilesPanel refreshingPanel(refreshing);
    EXPECT_TRUE(refreshingPanel.Timer3().isActive());
    EXPECT_EQ(refreshingPanel.Timer3().interval(), 10000);
}

}  // namespace
}  // namespace qem::till::forecourt::testing
