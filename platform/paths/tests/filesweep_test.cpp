/*
 * Runs the sweep on real folders of a test station and looks at what is left. The cases cover the
 * limit, entries that match by name but are not plain files, and a folder that does not exist.
 */
#include "platform/paths/filesweep.h"

#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qem::paths {
namespace {

namespace fs = std::filesystem;

class FileSweep : public testing::station::StationTest {
protected:
    // Compares the extension exactly, unlike the sweep, so a caller must count ".LCK" and ".lck"
    // separately.
    int countIn(std::string_view folder, std::string_view extension) const
    {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(station.path(folder)))
            count += entry.path().extension() == extension;
        return count;
    }
};

TEST_F(FileSweep, DeletesPlainFilesOfTheExtensionUpToItsBound)
{
    for (const char* name : {"A.LCK", "B.lck", "C.LCK", "Keep.DB"})
        station.writeFile(std::string("C:\\Data\\") + name, "");

    deleteMatchingFiles("C:\\Data\\", ".LCK", 2);

    // Three files match and two may go. Directory order is unspecified, so the test checks how
    // many are left, not which one.
    EXPECT_EQ(countIn("C:\\Data", ".LCK") + countIn("C:\\Data", ".lck"), 1);
    EXPECT_TRUE(fs::exists(station.path("C:\\Data\\Keep.DB")));
}

TEST_F(FileSweep, LeavesFoldersAndLinksAloneWhateverTheirName)
{
    station.writeFile("C:\\Data\\Real.LCK", "");
    station.writeFile("C:\\Elsewhere\\Target.txt", "kept");
    const fs::path data = station.path("C:\\Data");
    fs::create_directory(data / "Folder.LCK");
    // The link points at a plain file, so is_regular_file alone would accept it.
    fs::create_symlink(station.path("C:\\Elsewhere\\Target.txt"), data / "Link.LCK");

    deleteMatchingFiles("C:\\Data\\", ".LCK", 100);

    EXPECT_FALSE(fs::exists(data / "Real.LCK"));
    EXPECT_TRUE(fs::is_directory(data / "Folder.LCK"));
    EXPECT_TRUE(fs::is_symlink(data / "Link.LCK"));
    EXPECT_EQ(station.readFile("C:\\Elsewhere\\Target.txt"), "kept");
}

TEST_F(FileSweep, AMissingFolderIsNoFailure)
{
    EXPECT_NO_THROW(deleteMatchingFiles("C:\\Nowhere\\", ".LCK", 10));
}

}  // namespace
}  // namespace qem::paths
