/*
 * Drives one splash window through its setters and reads the results back from the child widgets,
 * which findChild locates by object name, so those names must stay in step with the form.
 */
#include "till/app/ui/splashwindow.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace qem::till::app {
namespace {

TEST(SplashWindow, ShowsProgressFindingsAndLanguageTexts)
{
    TfrmSplash splash;
    EXPECT_EQ(splash.findChild<QLabel*>("lblVersion")->text(), "20090623");

    splash.setBarMaximum(30);
    // Advances add up: 10 + 10 gives the 20 expected below, out of a maximum of 30.
    splash.advanceBar(10);
    splash.advanceBar(10);
    splash.setProgressText("........Checking Configdata Files");
    splash.setFindings({"3     PumpConf.db     Write FieldCount :=  33 "});
    splash.setLanguageTexts({"Maatskappy", "Laai"});

    EXPECT_EQ(splash.findChild<QProgressBar*>("BarOne")->value(), 20);
    EXPECT_EQ(splash.findChild<QLabel*>("Label1")->text(), "........Checking Configdata Files");
    // ASSERT ends the test on a wrong count, because item(0) returns null for an empty list.
    ASSERT_EQ(splash.findChild<QListWidget*>("ListBox2")->count(), 1);
    EXPECT_EQ(splash.findChild<QListWidget*>("ListBox2")->item(0)->text(),
              "3     PumpConf.db     Write FieldCount :=  33 ");
    EXPECT_EQ(splash.findChild<QLabel*>("lblCompany")->text(), "Maatskappy");
    EXPECT_EQ(splash.findChild<QLabel*>("lblLoadMessage")->text(), "Laai");
    EXPECT_EQ(splash.findChild<QLabel*>("lblVersionText")->text(), "Version");  // the file had no third line

    // An empty list must remove the row added earlier.
    splash.setFindings({});
    EXPECT_EQ(splash.findChild<QListWidget*>("ListBox2")->count(), 0);
}

}  // namespace
}  // namespace qem::till::app
