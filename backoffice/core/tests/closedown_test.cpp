/*
 * Checks that the close-down runs its two sweeps when [Main] Delete is 1, temp before data, and
 * runs neither when the key is 0 or the settings file is missing.
 */
#include "backoffice/core/closedown.h"

#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::backoffice::core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CloseDownTest : public testing::station::StationTest {
protected:
    void close()
    {
        DeleteLockFilesWhenSet({[&] { swept.emplace_back("temp"); }, [&] { swept.emplace_back("data"); }});
    }

    std::vector<std::string> swept;
};

TEST_F(CloseDownTest, TheLockFilesGoOnlyWhenTheSiteAsksForIt)
{
    close();  // no settings file
    station.writeFile("MivoBack.Ini", "[Main]\r\nDelete=0\r\n");
    close();
    // Covers both closes above, since swept gathers the calls of the whole test.
    EXPECT_THAT(swept, IsEmpty());
    station.writeFile("MivoBack.Ini", "[Main]\r\nDelete=1\r\n");
    close();
    EXPECT_THAT(swept, ElementsAre("temp", "data"));
}

}  // namespace
}  // namespace qem::backoffice::core
