/*
 * Checks resolve and checkedComponent. The Resolve fixture creates real folders first, because the
 * spelling resolve returns depends on what exists on disk: a component found there takes the
 * disk's spelling, a missing one keeps the caller's. Expected paths are therefore written in the
 * fixture's spelling as far as the folders exist.
 */
#include "platform/paths/paths.h"

#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <string>

namespace qem::paths {
namespace {

namespace fs = std::filesystem;

class Resolve : public qem::testing::station::StationTest {
protected:
    Resolve()
    {
        fs::create_directories(station.root() / "QemPos" / "ConfigData");
        station.writeFile("C:\\Windows\\Pump1.Ini", "");
    }
};

TEST_F(Resolve, MatchesEachComponentWithoutRegardToCase)
{
    // Under "Missing" the second component stays "qempos" although QemPos exists in the root,
    // since matching stops at the first missing folder. In the path with three "..", the first
    // takes back QemPos and the other two have nothing left to remove, so the result stays below
    // the root.
    const struct {
        const char* path;
        const char* expected;  // below the station root
    } cases[] = {
        {"C:\\QemPos\\ConfigData", "QemPos/ConfigData"},
        {"C:\\qempos\\DelLCK.Bat", "QemPos/DelLCK.Bat"},
        {"C:\\QemPos\\Configdata\\", "QemPos/ConfigData"},
        {"c:/QEMPOS\\configdata/Grade.db", "QemPos/ConfigData/Grade.db"},
        {"C:\\Missing\\qempos", "Missing/qempos"},
        {"\\QEMPOS\\Receipts\\12.Rec", "QemPos/Receipts/12.Rec"},
        {"C:\\QemPos\\.\\CONFIGDATA", "QemPos/ConfigData"},
        {"C:\\Temp\\..\\QemPos", "QemPos"},
        {"C:\\QemPos\\..\\..\\..\\etc\\passwd", "etc/passwd"},
        {"C:", ""},
    };
    // An empty expectation means the root itself; appending an empty path to it would add a
    // trailing separator and the comparison would fail.
    for (const auto& c : cases)
        EXPECT_EQ(resolve(c.path), *c.expected ? station.root() / c.expected : station.root()) << c.path;
}

TEST_F(Resolve, BareNamesLiveInTheWindowsFolder)
{
    EXPECT_EQ(windowsFolder(), station.root() / "Windows");
    EXPECT_EQ(resolve("PUMP1.INI"), station.root() / "Windows" / "Pump1.Ini");
    EXPECT_EQ(resolve("MivoSnd.Ini"), station.root() / "Windows" / "MivoSnd.Ini");
}

TEST_F(Resolve, FindsTheWindowsFolderWhateverItsCase)
{
    // The fixture's own Windows folder has to go first, or its exact spelling would win.
    fs::remove_all(station.root() / "Windows");
    fs::create_directories(station.root() / "WINDOWS");
    EXPECT_EQ(resolve("Proto.Ini"), station.root() / "WINDOWS" / "Proto.Ini");
}

TEST_F(Resolve, PrefersTheExactSpellingAmongCaseVariants)
{
    // This needs a file system that keeps "data" and "DATA" as two folders.
    fs::create_directories(station.root() / "data");
    fs::create_directories(station.root() / "DATA");
    EXPECT_EQ(resolve("C:\\data"), station.root() / "data");
    EXPECT_EQ(resolve("C:\\DATA"), station.root() / "DATA");
    EXPECT_EQ(resolve("C:\\Data"), station.root() / "DATA");  // the first in name order
}

TEST_F(Resolve, PosixPathsStandAsGiven)
{
    EXPECT_EQ(resolve("/var/spool/QemPos/x.Rec"), fs::path("/var/spool/QemPos/x.Rec"));
}

TEST_F(Resolve, OtherDrivesMapToTheirOwnFolders)
{
    const fs::path till2 = station.mapDrive('F');
    fs::create_directories(till2 / "QemPos" / "Shifts");
    EXPECT_EQ(resolve("f:\\qempos\\shifts\\12.Sft"), till2 / "QemPos" / "Shifts" / "12.Sft");
}

TEST_F(Resolve, RefusesEmptyPathsAndUnmappedDrives)
{
    EXPECT_THROW(resolve(""), PathError);
    // The check is skipped where the environment maps Q, because resolve would then succeed.
    if (std::getenv("QEM_DRIVE_Q") == nullptr) {
        EXPECT_THROW(resolve("Q:\\QemPos"), PathError);
    }
}

TEST(CheckedComponent, AcceptsPlainNamesAndRefusesAnythingThatLeavesTheFolder)
{
    for (const std::string name : {"12", "English", "Pump1.Ini", "..hidden", "a b"})
        EXPECT_EQ(checkedComponent(name), name);
    // The last text is given its length of 3, since a plain literal would end at the null
    // character and leave just "a".
    for (const std::string& name :
         {std::string(), std::string("."), std::string(".."), std::string("..\\..\\Windows"),
          std::string("a/b"), std::string("a\\b"), std::string("C:x"), std::string("a\0b", 3)})
        EXPECT_THROW(checkedComponent(name), PathError) << name;
}

}  // namespace
}  // namespace qem::paths
