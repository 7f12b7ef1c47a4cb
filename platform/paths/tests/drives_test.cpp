/*
 * Checks the order in which a drive letter finds its folder: setDrive first, then the letter's
 * environment variable, and for drive C a default below the user's data folder. Overrides and
 * environment variables outlive a single test, so the Drives fixture clears the overrides before
 * and after each one, and ScopedEnvironment restores a variable when its scope ends.
 */
#include "platform/paths/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace qem::paths {
namespace {

// Sets (or clears) an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        // The old value is copied, because setenv may change the storage getenv points to.
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would put the old value back a second time when it is destroyed.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

class Drives : public ::testing::Test {
protected:
    Drives() { resetDrives(); }
    ~Drives() override { resetDrives(); }
};

TEST_F(Drives, DriveCComesFromTheEnvironmentUntilSetDriveOverridesIt)
{
    const ScopedEnvironment driveC("QEM_DRIVE_C", "/srv/station");
    EXPECT_EQ(stationRoot(), "/srv/station");
    setDrive('c', "/tmp/other");
    EXPECT_EQ(stationRoot(), "/tmp/other");
    EXPECT_EQ(driveFolder('C'), "/tmp/other");
    resetDrives();
    EXPECT_EQ(stationRoot(), "/srv/station");
}

TEST_F(Drives, DriveCDefaultsToTheUsersDataFolder)
{
    const ScopedEnvironment driveC("QEM_DRIVE_C", nullptr);
    {
        const ScopedEnvironment dataHome("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(stationRoot(), "/data/home/qem/C");
    }
    // With XDG_DATA_HOME unset the default is built from HOME plus .local/share instead.
    const ScopedEnvironment dataHome("XDG_DATA_HOME", nullptr);
    const ScopedEnvironment home("HOME", "/home/cashier");
    EXPECT_EQ(stationRoot(), "/home/cashier/.local/share/qem/C");
}

TEST_F(Drives, OtherLettersComeFromTheirOwnVariableOrSetDrive)
{
    const ScopedEnvironment driveF("QEM_DRIVE_F", "/mnt/till2");
    // Clearing the variable makes sure G is unmapped even if the machine running the test defines
    // it.
    const ScopedEnvironment driveG("QEM_DRIVE_G", nullptr);
    EXPECT_EQ(driveFolder('f'), "/mnt/till2");
    EXPECT_THROW(driveFolder('G'), PathError);
    setDrive('g', "/mnt/till3");
    EXPECT_EQ(driveFolder('G'), "/mnt/till3");
}

TEST_F(Drives, RefusesWhatIsNotADriveLetterOrAFolder)
{
    EXPECT_THROW(driveFolder('1'), PathError);
    EXPECT_THROW(setDrive('*', "/tmp"), PathError);
    EXPECT_THROW(setDrive('D', ""), PathError);
}

}  // namespace
}  // namespace qem::paths
