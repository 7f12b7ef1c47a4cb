#include "testing/demo/demostationcopy.h"

#include "common/settings/protoini.h"
#include "platform/db/aliases.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qem::testing::demo::testing {
namespace {

constexpr std::string_view kCopiedPassword = "demo";

int staffRows()
{
    db::Table staff("PermData", "Attend");
    staff.open();
    return staff.recordCount();
}

// Each copy is a station of its own: what a test changes in one, in its tables or its settings,
// is not in the next copy.
TEST(DemoStationCopy, ChangesToACopyStayInIt)
{
    int demoStaff = 0;
    {
        station::TempStation first;
        copyDemoStation(first.root(), kCopiedPassword);
        demoStaff = staffRows();
        ASSERT_GT(demoStaff, 0);
        db::Table staff("PermData", "Attend");
        staff.open();
        staff.deleteRecord();
        ini::IniFile("C:\\QemPos\\QemPos.Ini").writeString("Main", "TillNumber", "CHANGED");
        ASSERT_EQ(staffRows(), demoStaff - 1);
    }
    station::TempStation second;
    copyDemoStation(second.root(), kCopiedPassword);
    EXPECT_EQ(staffRows(), demoStaff);
    EXPECT_EQ(ini::IniFile("C:\\QemPos\\QemPos.Ini").readString("Main", "TillNumber"), "FC  1 - A");
}

// The copy's drive C: is its own folder and its aliases name folders in it, not the template's,
// also when the copy's template is made first (no other test here lays out AGW pumps).
TEST(DemoStationCopy, TheCopyIsWhereDriveCPoints)
{
    station::TempStation station;
    copyDemoStation(station.root(), kCopiedPassword, demoForecourt("agw"));
    EXPECT_EQ(paths::stationRoot(), station.root());
    const auto permData = db::aliasFolder("PermData");
    EXPECT_TRUE(permData.string().starts_with(station.root().string())) << permData;
}

struct CopyOptions {
    const char* name;
    std::string_view maker;
    std::optional<std::string_view> tagReader;
    std::string_view pumpInterface;
    bool tagInterfaceEnabled;
};

class DemoStationCopyOptions : public ::testing::TestWithParam<CopyOptions> {};

// Copies of different options come from different templates, whichever was made first.
TEST_P(DemoStationCopyOptions, EachCopyHasTheOptionsAskedFor)
{
    const auto& options = GetParam();
    std::optional<DemoTagReader> tags;
    if (options.tagReader)
        tags = demoTagReader(*options.tagReader);
    station::TempStation station;
    copyDemoStation(station.root(), kCopiedPassword, demoForecourt(options.maker), tags);
    const settings::ProtoIniFile interfaces;
    EXPECT_EQ(interfaces.read(settings::proto::Interface::PumpType(1)), options.pumpInterface);
    EXPECT_EQ(interfaces.read(settings::proto::Interface::Enabled(2)), options.tagInterfaceEnabled);
}

INSTANTIATE_TEST_SUITE_P(, DemoStationCopyOptions,
                         ::testing::Values(CopyOptions{"Gilbarco", "gilbarco", std::nullopt, "Gilbarco", false},
                                           CopyOptions{"Tokheim", "tokheim", std::nullopt, "Tokheim Direct A", false},
                                           CopyOptions{"GilbarcoWithTags", "gilbarco", "qem", "Gilbarco", true},
                                           CopyOptions{"GilbarcoAgain", "gilbarco", std::nullopt, "Gilbarco", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qem::testing::demo::testing
