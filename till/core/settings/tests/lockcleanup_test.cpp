/*
 * Fills a temporary station with lock files and similarly named files, runs the clean-up routines
 * and compares everything left with the expected set. Comparing whole sets catches a file deleted
 * by mistake as well as one left behind. allBut builds the expected set from the names a routine
 * should remove, and enabled supplies settings with a chosen network prefix. Paths outside the
 * station root and entries that are not plain files get checks of their own, and the last test
 * covers how the prefix is derived from the alias.
 */
#include "till/core/settings/lockcleanup.h"

#include "platform/db/aliases.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace qem::till::core::settings {
namespace {

namespace fs = std::filesystem;

using Routine = void (*)(const TillSettings&);

// Lock files as an old site leaves them, spelled in other cases than the routines use.
const std::vector<std::string> kLockFiles = {
    "QemPos/TempData/paradox.lck", "QemPos/TempData/PdoxUsrs.Lck", "QemPos/DispData/PARADOX.LCK",
    "QemPos/DispData/PDOXUSRS.LCK", "QemPos/ConfigData/Paradox.lck", "QemPos/ConfigData/pdoxusrs.lck",
    "QemPos/PermData/PARADOX.LCK",  "QemPos/PermData/PDOXUSRS.LCK", "PDOXUSRS.NET",
};
// Files beside them that are not lock files.
const std::vector<std::string> kOtherFiles = {
    "QemPos/TempData/Sale.Log", "QemPos/TempData/PARADOX.LCK.bak", "QemPos/PermData/Other.LCK",
    "QemPos/PDOXUSRS.NET",
};

class LockCleanupTest : public testing::station::StationTest {
protected:
    void SetUp() override
    {
        for (const auto& name : kLockFiles) touch(station.root() / name);
        for (const auto& name : kOtherFiles) touch(station.root() / name);
    }

    static void touch(const fs::path& file)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }

    // Paths are made relative to the station root and written with forward slashes, so they
    // compare directly with the names in the lists above.
    std::set<std::string> remaining() const
    {
        std::set<std::string> left;
        for (const auto& entry : fs::recursive_directory_iterator(station.root()))
            if (entry.is_regular_file() && entry.path().filename() != "QemServer.Ini")  // the server pass's
                left.insert(fs::relative(entry.path(), station.root()).generic_string());
        return left;
    }

    // The other files are added whatever the caller names, so each comparison also requires that
    // they survive.
    std::set<std::string> allBut(const std::set<std::string>& deleted) const
    {
        std::set<std::string> left;
        for (const auto& name : kLockFiles)
            if (!deleted.contains(name)) left.insert(name);
        left.insert(kOtherFiles.begin(), kOtherFiles.end());
        return left;
    }

    // Sets only the prefix; the clean-up switch is already on in a default TillSettings.
    static TillSettings enabled(std::string prefix)
    {
        TillSettings settings;
        settings.NetFileDirPrefix = std::move(prefix);
        return settings;
    }
};

TEST_F(LockCleanupTest, EachRoutineDeletesItsFoldersLockFilesAndTheControlFile)
{
    struct Case {
        const char* routine;
        Routine run;
        std::set<std::string> deleted;
    };
    const Case cases[] = {
        {"TempData", DeleteTempDataLocks, {"QemPos/TempData/paradox.lck", "QemPos/TempData/PdoxUsrs.Lck", "PDOXUSRS.NET"}},
        {"DispData", DeleteDispDataLocks, {"QemPos/DispData/PARADOX.LCK", "QemPos/DispData/PDOXUSRS.LCK", "PDOXUSRS.NET"}},
        {"ConfigData", DeleteConfigDataLocks,
         {"QemPos/ConfigData/Paradox.lck", "QemPos/ConfigData/pdoxusrs.lck", "PDOXUSRS.NET"}},
        {"PermData", DeletePermDataLocks, {"QemPos/PermData/PARADOX.LCK", "QemPos/PermData/PDOXUSRS.LCK", "PDOXUSRS.NET"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine);
        // Puts back the files the previous case deleted. Without it the second case would miss the
        // TempData files that its expected set still contains.
        SetUp();
        c.run(enabled("C:\\"));
        EXPECT_EQ(remaining(), allBut(c.deleted));
    }
}

TEST_F(LockCleanupTest, SwitchedOffDeletesNothing)
{
    // The prefix is usable and the files are in place, so only the switch can hold the four
    // routines back.
    TillSettings settings = enabled("C:\\");
    settings.LockCleanupEnabled = false;
    for (Routine run : {DeleteTempDataLocks, DeleteDispDataLocks, DeleteConfigDataLocks, DeletePermDataLocks})
        run(settings);
    EXPECT_EQ(remaining(), allBut({}));
}

TEST_F(LockCleanupTest, BeforeTheSettingsAreReadTheCleanUpRuns)
{
    // The splash closes its tables before the main screen has read the switch.
    const TillSettings settings;
    DeleteTempDataLocks(settings);
    // Without a network directory yet, only the fixed TempData files go.
    EXPECT_EQ(remaining(), allBut({"QemPos/TempData/paradox.lck", "QemPos/TempData/PdoxUsrs.Lck"}));
}

TEST_F(LockCleanupTest, ANetworkDirectoryThatIsNoPlainDrivePathTouchesNothing)
{
    // Lock files where an escaping prefix would lead: beside the station's drive folder.
    const fs::path outside = station.root().parent_path();
    touch(outside / "PDOXUSRS.NET");
    touch(outside / "qempos/dispdata/PARADOX.LCK");
    for (const char* prefix : {"C:\\..\\", "C:\\QemPos\\..\\..\\", "C:\\.\\", "C:", "C:\\QemPos", "\\", "qempos\\",
                               "/", "G:\\"}) {
        SCOPED_TRACE(prefix);
        DeleteDispDataLocks(enabled(prefix));
        EXPECT_EQ(remaining(), allBut({}));
        // remaining() walks the station root alone, so the files beside it have to be checked one
        // by one.
        EXPECT_TRUE(fs::exists(outside / "PDOXUSRS.NET"));
        EXPECT_TRUE(fs::exists(outside / "qempos/dispdata/PARADOX.LCK"));
    }
}

// The station's own C: drive keeps all its lock files, the control file included, because the
// folder and the control file are both looked up under F:\.
TEST_F(LockCleanupTest, ANetworkDirectoryOnTheMainTillsDriveCleansThere)
{
    const fs::path mainTill = station.mapDrive('F');
    touch(mainTill / "QemPos/DispData/PARADOX.LCK");
    touch(mainTill / "PDOXUSRS.NET");
    DeleteDispDataLocks(enabled("F:\\"));
    EXPECT_FALSE(fs::exists(mainTill / "QemPos/DispData/PARADOX.LCK"));
    EXPECT_FALSE(fs::exists(mainTill / "PDOXUSRS.NET"));
    EXPECT_EQ(remaining(), allBut({}));
}

// A folder and a link take the place of two lock files, which must first be removed to free their
// names. The link points at a regular file, so a check that followed it would delete the link; the
// last line makes sure that its target survives too.
TEST_F(LockCleanupTest, OnlyPlainFilesAreDeleted)
{
    fs::remove(station.root() / "QemPos/PermData/PARADOX.LCK");
    fs::create_directories(station.root() / "QemPos/PermData/PARADOX.LCK");
    fs::remove(station.root() / "QemPos/PermData/PDOXUSRS.LCK");
    fs::create_symlink(station.root() / "QemPos/PermData/Other.LCK", station.root() / "QemPos/PermData/PDOXUSRS.LCK");
    DeletePermDataLocks(enabled("C:\\"));
    EXPECT_TRUE(fs::is_directory(station.root() / "QemPos/PermData/PARADOX.LCK"));
    EXPECT_TRUE(fs::is_symlink(station.root() / "QemPos/PermData/PDOXUSRS.LCK"));
    EXPECT_TRUE(fs::exists(station.root() / "QemPos/PermData/Other.LCK"));
}

TEST_F(LockCleanupTest, NetworkDirectoryIsTheDriveOfThePermanentTables)
{
    struct Case {
        const char* permData;  // nullptr: no alias
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "C:\\"},
        {"C:\\QemPos\\PermData\\", "C:\\"},
        {"F:\\QemPos\\PermData\\", "F:\\"},
        {"/srv/station/PermData", "C:\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permData ? c.permData : "no alias");
        if (c.permData)
            db::addAlias("PermData", c.permData);
        else
            db::deleteAlias("PermData");
        EXPECT_EQ(tableEngineNetFileDir(), c.expected);
    }
}

}  // namespace
}  // namespace qem::till::core::settings
