/*
 * Checks the back office's shared routines in two groups. The first feeds plain strings to the
 * padding, upper-casing and root-checking functions and compares what comes back. The second runs
 * on a temporary station: each test lays down files or settings, calls the routine under test and
 * looks at what is left on disk, in the log or in the returned suffix.
 */
#include "backoffice/core/rootpath.h"
#include "backoffice/core/textrules.h"
#include "backoffice/core/upkeep.h"

#include "common/settings/mivobackini.h"
#include "platform/clock/manualclock.h"
#include "platform/text/padding.h"
#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qem::backoffice::core {
namespace {

using ::testing::HasSubstr;

// The back office's report columns stand on these lengths: always one blank past the width.
TEST(BackOfficeRoutines, PaddingIsTheTextPlusBlanksToOnePastTheWidth)
{
    // Four blanks follow "ab", making 6 characters for a width of 5; text longer than the width is
    // not cut and still gains one blank.
    EXPECT_EQ(text::PadRight("ab", 5), "ab    ");
    EXPECT_EQ(text::PadRight("abcdefghij", 5), "abcdefghij ");
    EXPECT_EQ(text::PadLeft("7", 3), "   7");
    EXPECT_EQ(text::PadRight("", 0), " ");
}

TEST(BackOfficeRoutines, TextNormalisersUpperCaseOnlyAsciiLettersAndDropInnerBlanks)
{
    // The é row holds bytes outside ASCII, which must pass through unchanged while the z beside
    // them is raised.
    const struct {
        std::string text, upper, noBlanks;
    } cases[] = {
        {"ab c", "AB C", "ABC"},
        {"abc 123", "ABC 123", "ABC123"},
        {"  x", "  X", "X"},
        {"ab ", "AB ", "AB "},
        {"ab  ", "AB  ", "AB "},
        {"é-z", "é-Z", "é-Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UpperCaseText(c.text), c.upper);
        EXPECT_EQ(UpperNoBlanks(c.text), c.noBlanks);
    }
}

TEST(BackOfficeRoutines, RootsAreDrivesOrFullPathsWithoutClimbing)
{
    // A trailing backslash is cut, so "C:\" and "C:" give the same root. The refused rows cover an
    // empty value, climbing with "..", a bare name, the drive-relative "C:Station" and a share
    // path.
    const struct {
        std::string value;
        std::string root;  // empty: refused
    } cases[] = {
        {"C:", "C:"},        {"C:\\", "C:"},          {"F:\\Station", "F:\\Station"},
        {"F:\\Station\\", "F:\\Station"}, {"/srv/station", "/srv/station"},
        {"", ""},            {"..\\x", ""},           {"C:\\MivoBack\\..\\..", ""},
        {"Station", ""},     {"C:Station", ""},       {"\\\\server\\share", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        if (c.root.empty()) {
            try {
                // Coming back from this call is itself the failure; a refusal must carry the key
                // name passed in here.
                checkedRoot("[Main] FCPath", c.value);
                ADD_FAILURE() << "accepted";
            } catch (const BadRootPath& refused) {
                EXPECT_THAT(refused.what(), HasSubstr("[Main] FCPath"));
            }
        } else {
            EXPECT_EQ(checkedRoot("[Main] FCPath", c.value), c.root);
        }
    }
}

class BackOfficeUpkeep : public testing::station::StationTest {
protected:
    // Counts the direct entries of one folder; a subfolder would count as one.
    int filesIn(std::string_view folder) const
    {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(station.path(folder)))
            ++count;
        return count;
    }
};

TEST_F(BackOfficeUpkeep, LockFilesGoUpToTheirBoundsAndOtherFilesStay)
{
    station.mapDrive('F');
    // Two files more than each bound: 102 of each kind in Data and 12 in Temp must leave 2 of
    // each, so one call removes 100 .LCK, 100 .VAL and 10 Temp files.
    for (int n = 0; n < 102; ++n) {
        station.writeFile("F:\\Office\\MivoBack\\Data\\L" + std::to_string(n) + ".LCK", "");
        station.writeFile("F:\\Office\\MivoBack\\Data\\V" + std::to_string(n) + ".VAL", "");
    }
    for (int n = 0; n < 12; ++n)
        station.writeFile("F:\\Office\\MivoBack\\Temp\\T" + std::to_string(n) + ".lck", "");
    station.writeFile("F:\\Office\\MivoBack\\Data\\Keep.DB", "");

    DeleteDataLockFiles("F:\\Office");
    DeleteTempLockFiles("F:\\Office");

    EXPECT_EQ(filesIn("F:\\Office\\MivoBack\\Data"), 2 + 2 + 1);
    EXPECT_EQ(filesIn("F:\\Office\\MivoBack\\Temp"), 2);
}

TEST_F(BackOfficeUpkeep, TheCloseSweepsLockFilesOnlyWhenTheSiteAsksForIt)
{
    // Puts the lock file back before each sweep, but a settings file written by an earlier call
    // stays, so the case without one has to run first.
    const auto sweepLeaves = [&](std::string_view ini) {
        station.writeFile("C:\\MivoBack\\Data\\PARADOX.LCK", "");
        if (!ini.empty())
            station.writeFile("MivoBack.Ini", ini);
        DeleteLockFilesWhenSet("C:");
        return std::filesystem::exists(station.path("C:\\MivoBack\\Data\\PARADOX.LCK"));
    };
    EXPECT_TRUE(sweepLeaves(""));  // no settings file
    EXPECT_TRUE(sweepLeaves("[Main]\r\nDelete=0\r\n"));
    EXPECT_FALSE(sweepLeaves("[Main]\r\nDelete=1\r\n"));
}

TEST_F(BackOfficeUpkeep, ErrorLogLinesGoBelowTheRoot)
{
    std::filesystem::create_directories(station.path("C:\\MivoBack"));
    clock::ManualClock clock;
    backOfficeErrorLog(clock, "C:").WriteErrorLog("Mechanical totaliser set");
    EXPECT_THAT(station.logMessages("C:\\MivoBack\\Error.Log"), ::testing::ElementsAre("Mechanical totaliser set"));
}

TEST_F(BackOfficeUpkeep, UnitStockTableSuffixIsReadByTheUnitsExactTag)
{
    namespace k = settings::mivoback::Main;
    settings::MivoBackIniFile ini;
    ini.write(k::WareHouseNumber, "0");
    ini.write(k::WareHouseNumberFC2, "3");
    ini.write(k::POS1WareHouseNumber, "2");
    // A stored "0" gives no suffix, and neither does a unit without a stored number or a tag that
    // is no unit. "Pos1" finds the 2 while "pos1" does not, because case counts.
    const struct {
        std::string tag, suffix;
    } cases[] = {{"FC", ""}, {"FC2", "3"}, {"Pos1", "2"}, {"pos1", ""}, {"Pos2", ""}, {"POS9", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(UnitWarehouseNumber(c.tag), c.suffix);
    }
}

}  // namespace
}  // namespace qem::backoffice::core
