/*
 * Checks a temporary station's life and its paths: that drive C: stands for a folder of its own
 * while the station exists, that the folder is gone afterwards, and that station paths lead to the
 * expected local files. The cases about lifetime end a station in an inner scope and look at what
 * is left; those about files use the fixture's station.
 */
#include "testing/station/tempstation.h"

#include "platform/paths/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace qem::testing::station::testing {
namespace {

TEST(TempStation, PointsDriveCAtAFreshRootWithAWindowsFolderAndRemovesItAfterwards)
{
    // Declared outside the scope, because the station and its root() are gone when the removal is
    // checked.
    std::filesystem::path root;
    {
        TempStation station;
        root = station.root();
        EXPECT_EQ(paths::stationRoot(), root);
        EXPECT_STREQ(std::getenv("QEM_DRIVE_C"), root.c_str());
        EXPECT_TRUE(std::filesystem::is_directory(root / "Windows"));
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(root / "Windows"))
            files.push_back(entry.path().filename().string());
        EXPECT_EQ(files, station.tablesOnServer() ? std::vector<std::string>{"QemServer.Ini"} : std::vector<std::string>{})
            << "only the server pass's settings file";
        // Puts a second folder beside Windows, so the removal has to take a whole tree.
        station.writeFile("C:\\QemPos\\QemPos.Ini", "x");
    }
    EXPECT_FALSE(std::filesystem::exists(root));
}

TEST(TempStation, EveryStationHasItsOwnRoot)
{
    const TempStation first;
    const auto firstRoot = first.root();
    const TempStation second;
    EXPECT_NE(firstRoot, second.root());
}

TEST(TempStation, ForgetsDrivesMappedByAnEarlierTest)
{
    std::filesystem::path earlier;
    {
        const TempStation station;
        earlier = station.mapDrive('F');
    }
    const TempStation station;
    // With no variable for F: the drive must be unknown; where one is set, it must not lead to the
    // earlier station's folder.
    if (std::getenv("QEM_DRIVE_F") == nullptr)
        EXPECT_THROW(paths::driveFolder('F'), paths::PathError);
    else
        EXPECT_NE(paths::driveFolder('F'), earlier);
}

TEST_F(StationTest, WriteFileCreatesFoldersAndReadFileReturnsTheBytes)
{
    const std::string text = "[Main]\r\nTillNumber=1\r\n";
    const auto file = station.writeFile("C:\\QemPos\\QemPos.Ini", text);
    EXPECT_EQ(file, station.root() / "QemPos" / "QemPos.Ini");
    // Read back in lower case on purpose: the case of a station path must not matter.
    EXPECT_EQ(station.readFile("c:\\qempos\\qempos.ini"), text);
    EXPECT_EQ(station.readFile("C:\\QemPos\\Missing.Ini"), "");
}

TEST_F(StationTest, BareNamesAreWrittenToTheWindowsFolder)
{
    EXPECT_EQ(station.writeFile("Pump1.Ini", ""), station.root() / "Windows" / "Pump1.Ini");
}

TEST_F(StationTest, MappedDriveIsAFolderOfItsOwn)
{
    const auto folder = station.mapDrive('f');
    EXPECT_NE(folder, station.root());
    EXPECT_EQ(station.path("F:\\QemPos"), folder / "QemPos");
}

}  // namespace
}  // namespace qem::testing::station::testing
