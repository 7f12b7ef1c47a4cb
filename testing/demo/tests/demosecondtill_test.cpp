// The demo's second forecourt till: a computer of its own beside the main till's, sharing the
// main till's permanent tables through drive F: and keeping its own shift, settings and pumps.

#include "testing/demo/demostation.h"

#include "common/settings/protoini.h"
#include "platform/db/aliases.h"
#include "platform/db/datafolders.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "tables/fieldnames.h"
#include "tables/password/passwordhash.h"
#include "testing/demo/demosettings.h"
#include "testing/demo/rowwriter.h"
#include "testing/demo/tests/demostorage.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace qem::testing::demo::testing {
namespace {

int rowCount(std::string_view alias, std::string_view table)
{
    db::Table cursor(alias, table);
    cursor.open();
    return cursor.recordCount();
}

// Drive C: is the second till's computer, drive F: the main till's, both laid out.
template <class Storage>
class DemoSecondTill : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Storage::available())
            GTEST_SKIP() << "no test server (scripts/private-postgres.sh)";
        storage.emplace();
        mainTill = station.mapDrive('F');
        storage->serve(station, "F:\\Windows\\QemServer.Ini", "Machine=FC1\n");
        storage->serve(station, "C:\\Windows\\QemServer.Ini", "Machine=FC2\n[Drives]\nF=FC1\n");
        buildDemoStation(mainTill, "demo", tables::password::HashCost::testingOnly());
        buildSecondTill(station.root(), 'F');
    }

    // Reads as the main till does: its C: drive is the folder F: stands for.
    void onMainTill() const { paths::setDrive('C', mainTill); }

    std::optional<Storage> storage;
    station::TempStation station;
    std::filesystem::path mainTill;
};

TYPED_TEST_SUITE(DemoSecondTill, DemoStorages, DemoStorageNames);

TYPED_TEST(DemoSecondTill, ReachesTheMainTillsPermanentTablesThroughItsDrive)
{
    EXPECT_TRUE(std::filesystem::equivalent(db::aliasFolder("PermData"), this->mainTill / "QemPos" / "PermData"));
    EXPECT_EQ(rowCount("PermData", "Attend"), static_cast<int>(demoLogins().size()));
    EXPECT_FALSE(db::DataFolders::tableExists(db::DataFolders::locate("C:\\QemPos\\PermData\\"), "Attend"))
        << "no permanent tables of its own";
}

TYPED_TEST(DemoSecondTill, HasItsOwnSettingsAndPumps)
{
    EXPECT_EQ(ini::IniFile("C:\\QemPos\\QemPos.Ini").readString("Main", "TillNumber"), kDemoSecondTill);
    EXPECT_TRUE(settings::ProtoIniFile().read(settings::proto::Interface::Enabled(1)));
    EXPECT_TRUE(std::filesystem::equivalent(db::aliasFolder("ConfigData"), this->station.path("C:\\QemPos\\ConfigData")));
    db::Table pumps("ConfigData", "PumpConf");
    pumps.open();
    ASSERT_TRUE(pumps.findKey({kDemoPumps}));
    EXPECT_EQ(pumps.fieldByName(field::PumpConf::PumpType).asString(), "Gilbarco");
    this->onMainTill();
    EXPECT_EQ(ini::IniFile("C:\\QemPos\\QemPos.Ini").readString("Main", "TillNumber"), kDemoTill);
}

// Each till's shift is its own: a sale on the second till is not on the main till's.
TYPED_TEST(DemoSecondTill, KeepsItsShiftApartFromTheMainTills)
{
    appendRows("TempData", "SaleTemp", {{{field::SaleTemp::Description, "SECOND TILL"}}});
    EXPECT_EQ(rowCount("TempData", "SaleTemp"), 1);
    this->onMainTill();
    EXPECT_EQ(rowCount("TempData", "SaleTemp"), 0);
    EXPECT_EQ(rowCount("PermData", "Attend"), static_cast<int>(demoLogins().size()));
}

}  // namespace
}  // namespace qem::testing::demo::testing
