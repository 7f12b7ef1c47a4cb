// What stays of the old shifts: the retention, the archive test of the F5 key and the check of a
// shift folder's copy.

#include "domain/shiftarchive/retention.h"
#include "domain/shiftarchive/shiftfolder.h"
#include "domain/shiftarchive/shiftpaths.h"
#include "platform/db/datafolders.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/demo/rowwriter.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qem::domain::shiftarchive {
namespace {

// Runs CreateTillDataFolders ahead of each test body, before the tests create their tables and
// open the TempData alias.
class ShiftArchive : public qem::testing::station::StationTest {
protected:
    ShiftArchive() { tables::CreateTillDataFolders(); }
};

TEST_F(ShiftArchive, TheFolderAndReportFiveHundredShiftsBackAreDeletedWhole)
{
    // Shift 12 is the one to go; 11 and 13 would show a cut that is off by one, and 1 tests the
    // lower limit.
    for (const int shift : {1, 11, 12, 13}) {
        const std::string folder = "C:\\QemPos\\Shifts\\" + std::to_string(shift);
        station.writeFile(folder + ".Sft", "report");
        // Plain files fill the folder, so the test fails if the deletion takes the tables and
        // leaves the rest.
        for (int file = 0; file < 120; ++file)
            station.writeFile(folder + "\\file" + std::to_string(file) + ".txt", "x");
    }
    CreateShiftFolder(12);
    // 500 - 500 is 0, below the first shift, so nothing is deleted.
    RemoveOldShift(500);
    EXPECT_TRUE(std::filesystem::exists(shiftFolderPath(1))) << "nothing goes before shift 501 is current";
    // 512 - 500 is 12.
    RemoveOldShift(512);
    EXPECT_FALSE(std::filesystem::exists(shiftFolderPath(12)));
    EXPECT_FALSE(db::DataFolders::exists(shiftLocation(12))) << "its tables go with it";
    EXPECT_FALSE(std::filesystem::exists(shiftReportPath(12)));
    // Shift 1 is older than 12 and still stays: a call deletes one shift, not all those before it.
    for (const int kept : {1, 11, 13}) {
        EXPECT_TRUE(std::filesystem::exists(shiftFolderPath(kept))) << kept;
        EXPECT_TRUE(std::filesystem::exists(shiftReportPath(kept))) << kept;
    }
}

TEST_F(ShiftArchive, AShiftIsArchivedOnceItsSaleLinesAreInItsFolder)
{
    // Asked before the folder exists, the answer is false and not an exception.
    EXPECT_FALSE(shiftArchiveExists(41));
    const auto folder = CreateShiftFolder(41);
    EXPECT_FALSE(shiftArchiveExists(41)) << "an empty folder holds no shift";
    tables::CreateSaleMast();
    // The copied SaleMast has no rows; the presence of the table is what counts.
    db::Database::fromAlias("TempData").copyTable("SaleMast", folder);
    EXPECT_TRUE(shiftArchiveExists(41));
}

TEST_F(ShiftArchive, ACopyThatDiffersFromItsTableIsCaught)
{
    tables::CreateSaleMast();
    qem::testing::demo::appendRows("TempData", "SaleMast",
                                   {{{field::SaleMast::Invoice, "1"}}, {{field::SaleMast::Invoice, "2"}}});
    const auto temp = db::Database::fromAlias("TempData");
    const auto folder = CreateShiftFolder(41);
    temp.copyTable("SaleMast", folder);
    // The untouched copy must pass, or the failures below would prove nothing.
    EXPECT_NO_THROW(verifyCopy(temp, folder, "SaleMast"));

    db::Table copy(folder, "SaleMast");
    copy.open();
    copy.last();
    copy.edit();
    // Layout and row count stay equal, so only the comparison of values can catch 3 against 2 in
    // the last row.
    copy.fieldByName(field::SaleMast::Invoice).setAsString("3");
    copy.post();
    EXPECT_THROW(verifyCopy(temp, folder, "SaleMast"), CopyMismatch);
    // Now the copy has one row against two, which the row count catches.
    copy.deleteRecord();
    EXPECT_THROW(verifyCopy(temp, folder, "SaleMast"), CopyMismatch);
    tables::CreateRepRec();
    // RepRec is copied under the name SaleMast, so the names agree and the layout check has to
    // throw.
    temp.copyTable("RepRec", folder, "SaleMast");
    EXPECT_THROW(verifyCopy(temp, folder, "SaleMast"), CopyMismatch) << "another layout";
}

}  // namespace
}  // namespace qem::domain::shiftarchive
