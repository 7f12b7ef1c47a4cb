/*
 * Checks how the host turns the configuration tables into pump states and price, tank and hose
 * settings. Each test first writes table rows, then calls a load method of the host, and then
 * compares the fixture's pumps, the host's config or the collected error log. The rows must be in
 * place before the load, since that is when they are read. Bad or missing data is expected to show
 * as a default value, a log line or a false result.
 */
#include "till/forecourt/host/tests/hostfixture.h"

#include "platform/db/table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace qem::till::forecourt::host::testing {
namespace {

namespace gradeFields = field::Grade;
namespace pumpConfFields = field::PumpConf;

class ConfigLoading : public HostTest {
protected:
    // The region test relies on this count: row 5 lies just outside it.
    ConfigLoading() { settings.PumpCount = 4; }
};

TEST_F(ConfigLoading, PumpRowsGiveProtocolLoopInterfaceHosesAndTagHead)
{
    setPump(1,
            {{pumpConfFields::PumpType, "Gilbarco"}, {pumpConfFields::Interface, "2"},
             {pumpConfFields::NumberHose, "3"},
             {pumpConfFields::Tag, "7"}, {pumpConfFields::Head, "2"}});
    // The two pump types differ by one letter and must still give separate codes, 3 and 13.
    setPump(2,
            {{pumpConfFields::PumpType, "GilbarcoB"}, {pumpConfFields::Interface, "1"},
             {pumpConfFields::NumberHose, "1"}});
    host().LoadPumpTable();

    EXPECT_EQ(pumps[1].PumpProtocol, 3);
    EXPECT_EQ(pumps[1].PumpLoop, 1);
    EXPECT_EQ(pumps[1].PumpInterface, 2);
    EXPECT_EQ(pumps[1].PumpHoseCount, 3);
    EXPECT_EQ(pumps[1].PumpTagAddress, 7);
    EXPECT_EQ(pumps[1].PumpTagHead, 2);
    EXPECT_EQ(pumps[2].PumpProtocol, 13);
    EXPECT_EQ(pumps[2].PumpTagHead, 1) << "an empty Head reads as head 1";
    EXPECT_EQ(pumps[3].PumpProtocol, NoProtocol) << "an empty PumpType leaves the pump unpolled";
    EXPECT_TRUE(errorLog.empty());
}

TEST_F(ConfigLoading, UnknownPumpTypeIsNoProtocolAndLoggedNotTheRowAbove)
{
    setPump(1, {{pumpConfFields::PumpType, "Tokheim A"}});
    // The trailing blank makes the type unknown, which shows that the text is compared without
    // trimming.
    setPump(2, {{pumpConfFields::PumpType, "Tokheim B "}});
    host().LoadPumpTable();

    EXPECT_EQ(pumps[1].PumpProtocol, 1);
    EXPECT_EQ(pumps[2].PumpProtocol, NoProtocol);
    // Exactly one line: pumps with an empty type are left unpolled without being logged.
    ASSERT_EQ(errorLog.size(), 1u);
    EXPECT_EQ(errorLog[0], "Pump 2 - unknown PumpType \"Tokheim B \" - pump not polled");
}

TEST_F(ConfigLoading, PumpsBeyondAShortTableTakeItsLastRow)
{
    setPump(2, {{pumpConfFields::PumpType, "Wayne Dir"}, {pumpConfFields::Interface, "3"}});
    // With two rows left, pumps 3 to 32 all take row 2. Pump 32 is checked although only four
    // pumps are configured, so this load does not stop at PumpCount.
    setRowCount("PumpConf", 2);
    host().LoadPumpTable();

    EXPECT_EQ(pumps[2].PumpProtocol, 5);
    EXPECT_EQ(pumps[3].PumpProtocol, 5);
    EXPECT_EQ(pumps[32].PumpInterface, 3);
}

TEST_F(ConfigLoading, PricesNamesLimitsTanksAndHoses)
{
    {
        qem::db::Table grade("ConfigData", "Grade");
        grade.open();
        grade.setRecNo(2);
        grade.edit();
        grade.fieldByName(gradeFields::GradeName).setAsString("Diesel");
        grade.fieldByName(gradeFields::Price1).setAsString("12.345");
        grade.fieldByName(gradeFields::Price6).setAsString("13.5");
        grade.fieldByName(gradeFields::MaxDel).setAsFloat(500);
        grade.post();
        grade.close();
        qem::db::Table tank("ConfigData", "TankConf");
        tank.open();
        tank.setRecNo(3);
        tank.edit();
        // Ties tank 3 to grade 2; the hoses below name tanks, not grades.
        tank.fieldByName(field::TankConf::GradeNu).setAsInteger(2);
        tank.post();
        tank.close();
    }
    // Hose 3 is left blank on purpose, with a second pump after it to show that the read goes on.
    setPump(1, {{pumpConfFields::Hose1, "3"}, {pumpConfFields::Hose2, "1"}});
    setPump(2, {{pumpConfFields::Hose1, "2"}});
    host().LoadPriceInfo();

    const auto& config = host().config();
    // The first index is the price number and the second the grade. Raw values count
    // ten-thousandths, so 12.345 becomes 123450.
    EXPECT_EQ(config.GradePrice[1][2], text::Currency::fromRaw(123450));
    EXPECT_EQ(config.GradePrice[6][2], text::Currency::fromRaw(135000));
    EXPECT_EQ(config.GradeNames[2], "Diesel");
    EXPECT_EQ(config.GradeMaxDel[2], 500);
    EXPECT_EQ(config.TankGrade[3], 2);
    EXPECT_EQ(config.HoseTank[1][1], 3);
    EXPECT_EQ(config.HoseTank[1][2], 1);
    // A blank hose field no longer stops the read: the pumps after it still get their tanks.
    EXPECT_EQ(config.HoseTank[1][3], 0);
    EXPECT_EQ(config.HoseTank[2][1], 2);
}

TEST_F(ConfigLoading, TagConfigByRowAndTagTypeCutToTwentyCharacters)
{
    // The tag type has 21 characters and loses its last one. Tag matching compares the type
    // exactly, so a name longer than 20 could never match after this cut.
    setPump(3,
            {{pumpConfFields::TagEnable, "True"}, {pumpConfFields::TagInterface, "4"},
             {pumpConfFields::TagType, "Gilbarco Tagging Pole"}});
    host().LoadTagConfig();

    EXPECT_TRUE(pumps[3].PumpTagEnable);
    EXPECT_EQ(pumps[3].PumpTagInterface, 4);
    EXPECT_EQ(pumps[3].PumpTagType, "Gilbarco Tagging Pol");
    EXPECT_FALSE(pumps[2].PumpTagEnable);
}

TEST_F(ConfigLoading, MissingPumpTableLogsTheTagErrorAndLoadsNothingElse)
{
    qem::db::Database::fromAlias("ConfigData").deleteTable("PumpConf");
    host().LoadPumpTable();
    host().LoadTagConfig();

    EXPECT_EQ(pumps[1].PumpProtocol, NoProtocol);
    // Two loads run without the table, yet a single line is expected, and neither may throw.
    EXPECT_EQ(errorLog, std::vector<std::string>{" Code (13/2000/1) - Error loading Tag info"});
    EXPECT_FALSE(host().LoadPumpRegions());
}

TEST_F(ConfigLoading, CountryCodesOfTheConfiguredPumps)
{
    setPump(2, {{pumpConfFields::Region, "B"}, {pumpConfFields::CommaLit, "2"}});
    // An empty field within the count makes the load fail, as pump 4 shows below; here it must not
    // matter.
    setPump(5, {{pumpConfFields::Region, ""}});  // beyond PumpCount: not read
    ASSERT_TRUE(host().LoadPumpRegions());
    EXPECT_EQ(pumps[2].PumpRegion, 'B');
    EXPECT_EQ(pumps[2].PumpCommaLit, '2');

    // Pump 4 is the last one within the count, so its empty field must turn the result to false.
    setPump(4, {{pumpConfFields::CommaLit, ""}});
    EXPECT_FALSE(host().LoadPumpRegions());
}

TEST_F(ConfigLoading, EveryReadCleansTheConfigurationFoldersLocksAfterClosingItsTable)
{
    settings.NetFileDirPrefix = "C:\\";
    const std::string lock = "C:\\QemPos\\ConfigData\\PARADOX.LCK";
    // One entry for each load method; the name serves only to tell in a failure which read it was.
    const std::vector<std::pair<std::string, std::function<void()>>> reads{
        {"LoadPriceInfo", [&] { host().LoadPriceInfo(); }},
        {"LoadPumpTable", [&] { host().LoadPumpTable(); }},
        {"LoadTagConfig", [&] { host().LoadTagConfig(); }},
        {"LoadPumpRegions", [&] { host().LoadPumpRegions(); }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        // Written anew for each read, because the read before it has removed the file.
        const auto file = station.writeFile(lock, "x");
        read();
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

}  // namespace
}  // namespace qem::till::forecourt::host::testing
