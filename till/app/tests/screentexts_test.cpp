/*
 * Checks how the lines of a language file become captions for the main screen's controls: line n
 * belongs to entry n - 1 of a fixed list of 58 targets. A language without a usable file gives no
 * captions.
 */
#include "till/app/screentexts.h"

#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::till::app {
namespace {

using ScreenTexts = qem::testing::station::StationTest;

TEST_F(ScreenTexts, LinesCaptionTheControlsInTheirFixedOrder)
{
    const auto& targets = screenCaptionTargets();
    ASSERT_EQ(targets.size(), 58u);
    EXPECT_EQ(targets[15].control, "p16");
    EXPECT_EQ(targets[16].control, "P17");
    // Entries 32 to 38 are the seven columns of one grid, numbered 0 to 6.
    EXPECT_EQ(targets[32].control, "DBGrid1");
    EXPECT_EQ(targets[32].gridColumn, 0);
    EXPECT_EQ(targets[38].gridColumn, 6);
    EXPECT_EQ(targets[39].control, "Flashing");
    EXPECT_EQ(targets[52].control, "f9");
    EXPECT_EQ(targets[53].control, "F10");
    EXPECT_EQ(targets[57].control, "lblTextTime");
}

TEST_F(ScreenTexts, ShortFileCaptionsOnlyTheControlsItReaches)
{
    std::string file;
    for (int line = 1; line <= 34; ++line)
        file += "Text " + std::to_string(line) + "\r\n";
    station.writeFile("C:\\QemPos\\Language\\Afrikaans\\Mainscreen.Txt", file);

    const auto captions = LoadScreenTexts("Afrikaans");

    ASSERT_EQ(captions.size(), 34u);
    EXPECT_EQ(captions[0].control, "p1");
    EXPECT_EQ(captions[0].text, "Text 1");
    EXPECT_EQ(captions[33].gridColumn, 1);
    EXPECT_EQ(captions[33].text, "Text 34");
}

TEST_F(ScreenTexts, BuiltInMissingOrEscapingLanguagesGiveNoCaptions)
{
    // Placed one folder above Language, where ".." would find it if the name were joined to the
    // path unchecked.
    station.writeFile("C:\\QemPos\\Mainscreen.Txt", "Outside\r\n");
    for (const char* language : {"English", "", "Zulu", "..", "..\\"})
        EXPECT_TRUE(LoadScreenTexts(language).empty()) << language;
}

}  // namespace
}  // namespace qem::till::app
