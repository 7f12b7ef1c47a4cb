/*
 * Checks the unit set-up against a copy of the demo station: what choosing a unit puts in the
 * fields, and what typing or choosing a warehouse writes to MivoBack.Ini. The fixture's `ini`
 * reads the same settings that `setup` writes, so each test acts through one and checks through
 * the other. Writes go to the unit chosen last, so the order of choose() calls matters.
 */
#include "backoffice/core/unitsetup.h"

#include "backoffice/core/rootpath.h"
#include "backoffice/core/tests/warehouserows.h"
#include "common/settings/qemposini.h"
#include "testing/demo/demostationcopy.h"
#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace qem::backoffice::core {
namespace {

namespace k = settings::mivoback::Main;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class UnitSetupTest : public testing::station::StationTest {
protected:
    void SetUp() override { testing::demo::copyDemoStation(station.root(), "demo"); }

    settings::MivoBackIniFile ini;
    UnitSetup setup{"QemPos"};
};

TEST_F(UnitSetupTest, TheDemoTillGivesItsOwnTanksAndPumpsAndItsWarehouse)
{
    // The stored 9s differ from the till's own 4s, so the 4s below prove that the till was read
    // and that its numbers replaced the stored ones.
    ini.write(k::Tanks, 9);
    ini.write(k::Pumps, "9");
    const UnitFields fc = setup.choose("FC");
    EXPECT_EQ(fc.root, "C:");
    EXPECT_EQ(fc.rootProblem, "");
    EXPECT_EQ(fc.permData, "C:\\QemPos\\PermData");
    EXPECT_EQ(fc.warehouse, "C-Store/Fc");
    EXPECT_EQ(fc.stockTable, "Stock.db");
    EXPECT_EQ(fc.tanks, "4");
    EXPECT_EQ(fc.pumps, "4");
    EXPECT_EQ(fc.tillProblem, "");
    EXPECT_FALSE(fc.slaveVisible);
    EXPECT_EQ(ini.text(k::Tanks), "4");
    EXPECT_EQ(ini.read(k::Pumps), "4");
    EXPECT_THAT(UnitSetup::warehouseNames(), ElementsAre("C-Store/Fc"));
}

TEST_F(UnitSetupTest, AnUnreadableTillKeepsTheStoredTanksAndPumps)
{
    // The drive exists but holds no till folder, so the settings file is missing there; the stored
    // 3 and 6 must be shown and left alone.
    station.mapDrive('F');
    ini.write(k::FC2Path, "F:");
    ini.write(k::FC2Tanks, 3);
    ini.write(k::FC2Pumps, "6");
    const UnitFields fc2 = setup.choose("FC2");
    EXPECT_EQ(fc2.tanks, "3");
    EXPECT_EQ(fc2.pumps, "6");
    EXPECT_THAT(fc2.tillProblem, HasSubstr("The till was not reached"));
    EXPECT_EQ(ini.text(k::FC2Tanks), "3");
    EXPECT_EQ(ini.read(k::FC2Pumps), "6");

    // Typing in the fields still writes them.
    setup.writeTanks("5");
    setup.writePumps("12");
    EXPECT_EQ(ini.read(k::FC2Tanks), 5);
    EXPECT_EQ(ini.read(k::FC2Pumps), "12");
}

TEST_F(UnitSetupTest, ATillOnAnotherDriveIsReadUnderItsRoot)
{
    // Makes the till's folder on the mapped drive so that its settings file can be written. The
    // root is stored as "F:\" and still leads to the file, because checking cuts the backslash.
    std::filesystem::create_directory(station.mapDrive('F') / "QemPos");
    ini.write(k::FC2Path, "F:\\");
    settings::QemPosIniFile till("F:\\QemPos\\QemPos.Ini");
    till.write(settings::qempos::Main::TankNumber, 2);
    till.write(settings::qempos::Main::PumpNumber, 8);

    const UnitFields fc2 = setup.choose("FC2");
    EXPECT_EQ(fc2.tanks, "2");
    EXPECT_EQ(fc2.pumps, "8");
    EXPECT_EQ(ini.read(k::FC2Tanks), 2);
    EXPECT_EQ(ini.read(k::FC2Pumps), "8");
    // The first till's numbers stay its own.
    EXPECT_NE(ini.read(k::Pumps), "8");
}

TEST_F(UnitSetupTest, AWarehouseGivesItsStockTable)
{
    // Warehouse number 10 gives stock table number 9, one less.
    addWarehouse(10, "Shop Two");
    setup.choose("POS2");
    const struct {
        std::string name;
        std::string table;
        std::string number;
    } cases[] = {
        {"C-Store/Fc", "Stock.db", "0"},
        {"Shop Two", "Stock9.db", "9"},
        {"No Such Store", "Stock.db", "0"},
    };
    // An unknown name is still stored as typed, but with number 0 and the first stock table.
    for (const auto& c : cases) {
        EXPECT_EQ(setup.chooseWarehouse(c.name), c.table) << c.name;
        EXPECT_EQ(ini.read(k::POS2WareHouse), c.name);
        EXPECT_EQ(ini.read(k::POS2WareHouseNumber), c.number) << c.name;
    }
    // The loop ended on the unknown store, so "0" is what is stored for POS2 at this point.
    const UnitFields pos2 = setup.choose("POS2");
    EXPECT_EQ(pos2.stockTable, "Stock.db");
    setup.chooseWarehouse("Shop Two");
    EXPECT_EQ(setup.choose("POS2").stockTable, "Stock9.db");
    // Shop tills have no tank key, so the field stays empty.
    EXPECT_EQ(setup.choose("POS2").tanks, "");
}

TEST_F(UnitSetupTest, RootsAreStoredAsTypedAndTheReaderRefusesAnUnusableOne)
{
    setup.choose("POS1");
    // Each step of the typing is stored, usable or not, and the last one stands.
    for (const std::string_view typed : {"F", "F:", "F:\\..", "F:\\..\\Till"})
        setup.writeRoot(typed);
    EXPECT_EQ(ini.read(k::POS1Path), "F:\\..\\Till");
    EXPECT_THAT(setup.writeRoot("F:\\..\\Till"), HasSubstr("[Main] POS1Path"));
    EXPECT_THAT(setup.choose("POS1").rootProblem, HasSubstr("\"..\""));
    try {
        unitRoot(*findUnit("POS1"));
        ADD_FAILURE() << "an unusable root was handed out";
    } catch (const BadRootPath& refused) {
        EXPECT_THAT(refused.what(), HasSubstr("MivoBack.Ini [Main] POS1Path"));
    }
    // The backslash is stored as typed; unitRoot cuts it when the root is read.
    EXPECT_EQ(setup.writeRoot("F:\\Till\\"), "");
    EXPECT_EQ(unitRoot(*findUnit("POS1")), "F:\\Till");
}

TEST_F(UnitSetupTest, OnlyTheBackOfficeHasTheSlaveSwitchAndNoWarehouse)
{
    for (const UnitKeys& unit : stationUnits())
        EXPECT_EQ(setup.choose(unit.name).slaveVisible, unit.name == "MivoBack") << unit.name;

    const UnitFields office = setup.choose("MivoBack");
    EXPECT_EQ(office.root, "C:");
    EXPECT_EQ(office.warehouse, "Not Used");
    EXPECT_FALSE(office.slave);
    // With the office chosen the slave switch is written, while the warehouse and tank calls have
    // no key to write to and change nothing.
    setup.writeSlave(true);
    setup.chooseWarehouse("C-Store/Fc");
    setup.writeTanks("7");
    EXPECT_TRUE(ini.read(k::BOSlave));
    EXPECT_TRUE(setup.choose("MivoBack").slave);
    EXPECT_EQ(ini.read(k::WareHouse), "C-Store/Fc");
    EXPECT_NE(ini.read(k::Tanks), 7);

    // FC has no slave switch, so this write is ignored and the stored true remains.
    setup.choose("FC");
    setup.writeSlave(false);
    EXPECT_TRUE(ini.read(k::BOSlave));
}

}  // namespace
}  // namespace qem::backoffice::core
