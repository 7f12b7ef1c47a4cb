/*
 * Lays out demo stations with buildDemoStation and reads the result back through settings files
 * and table aliases. The typed suite runs its tests for both storages, in folders and on the
 * server, against one station per storage that SetUpTestSuite builds and the tests only read.
 * Tests that need other pumps, a tag reader, a rebuild or a second station make stations of their
 * own. Reads go by C: path and by alias instead of through a station object, so the station meant
 * has to be alive and be the one those names lead to.
 */
#include "tables/fieldnames.h"
#include "tables/fieldnames/numberedfields.h"
#include "testing/demo/demostation.h"

#include "common/settings/protoini.h"
#include "domain/pumpfile/pumpfile.h"
#include "platform/db/aliases.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "tables/attendrights.h"
#include "tables/catalogue.h"
#include "tables/files.h"
#include "tables/password/passwordhash.h"
#include "testing/demo/demoaccounts.h"
#include "testing/demo/tests/demostorage.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <set>
#include <string>

namespace qem::testing::demo::testing {
namespace {

// The case test relies on this being lower case: it verifies "DEMO" against the stored hash, which
// would show nothing if the password were in capitals already.
constexpr std::string_view kPassword = "demo";
// A password hash at the interactive cost takes a deliberate fraction of a second of its own;
// the time bound is on laying out the station.
const auto kCheapHash = tables::password::HashCost::testingOnly();

// One station for each storage's whole suite: it is only read after it was built.
template <class Storage>
class DemoStation : public ::testing::Test {
protected:
    // Runs once for each storage type, before the first of its tests. The storage has to be served
    // before the build, because QemServer.Ini decides whether the tables go to the folders or to
    // the server.
    static void SetUpTestSuite()
    {
        // Leaves station_ null, which is how SetUp knows that the tests of this storage have to be
        // skipped.
        if (!Storage::available())
            return;
        storage_ = std::make_unique<Storage>();
        station_ = std::make_unique<station::TempStation>();
        storage_->serve(*station_, "C:\\Windows\\QemServer.Ini");
        // Both clocks start only now, so making the database, the temporary folder and the
        // settings file does not count against the time bounds.
        const auto start = std::chrono::steady_clock::now();
        const auto startWork = threadProcessorTime();
        buildDemoStation(station_->root(), kPassword, kCheapHash);
        buildWork_ = threadProcessorTime() - startWork;
        buildTime_ = std::chrono::steady_clock::now() - start;
    }
    // The build's own work, which a loaded machine does not stretch as it does the wall clock.
    static std::chrono::nanoseconds threadProcessorTime()
    {
        // This clock counts the processor time of the calling thread alone: waiting on the disk,
        // and work done in the database server's process, are not in it. The two parts add up to
        // nanoseconds, so 2 s and 500,000,000 ns give 2,500,000,000 ns.
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }
    static void TearDownTestSuite()
    {
        // The station goes before the storage, the reverse of the order they were made in, so no
        // station outlives the database its settings name.
        station_.reset();
        storage_.reset();
    }
    // A skip here keeps the test body from running, so the bodies may use station_ without a null
    // check of their own.
    void SetUp() override
    {
        if (!station_)
            GTEST_SKIP() << "no test server (scripts/private-postgres.sh)";
    }

    // Static members of a template exist once per Storage, so the folder suite and the server
    // suite each have a station and timings of their own. They are static because googletest makes
    // a new fixture object for each test, while the build has to outlast them all.
    static inline std::unique_ptr<Storage> storage_;
    static inline std::unique_ptr<station::TempStation> station_;
    static inline std::chrono::steady_clock::duration buildTime_{};
    static inline std::chrono::nanoseconds buildWork_{};
};

// Has to stand before the first TYPED_TEST of the suite. The fixture is a dependent base class in
// those tests, which is why they reach its members through TestFixture.
TYPED_TEST_SUITE(DemoStation, DemoStorages, DemoStorageNames);

// Under a second of work; the wall-clock bound is loose enough for a loaded machine yet still
// catches a build that waits on the disk for every row.
TYPED_TEST(DemoStation, BuildsInUnderASecondOfWork)
{
    // The two bounds catch different faults: a build with 0.4 s of processor time that takes 6 s
    // by the clock passes the first and fails the second.
    EXPECT_LT(TestFixture::buildWork_, std::chrono::seconds(1));
    EXPECT_LT(TestFixture::buildTime_, std::chrono::seconds(5));
}

// Reads two settings files: the till's own QemPos.Ini, and the interface settings, which are kept
// apart from it in the Windows folder.
TYPED_TEST(DemoStation, SettingsNameTheMainForecourtTillAndItsGilbarcoLoop)
{
    const ini::IniFile till("C:\\QemPos\\QemPos.Ini");
    EXPECT_EQ(till.readString("Main", "TillNumber"), "FC  1 - A");
    EXPECT_EQ(till.readInteger("Main", "PumpNumber"), 4);
    EXPECT_TRUE(till.readBool("Main", "Password"));
    EXPECT_TRUE(till.readBool("Protocol", "AutoAuth"));

    const settings::ProtoIniFile interfaces;
    // Resolves the interface file's station path to a real folder, which shows that drive C: leads
    // into this station and not to one left by another test.
    EXPECT_EQ(ini::IniFile(settings::ProtoIni::path).path().parent_path(), TestFixture::station_->path("C:\\Windows"));
    EXPECT_EQ(interfaces.read(settings::proto::Interface::PumpType(1)), "Gilbarco");
    EXPECT_EQ(interfaces.read(settings::proto::Interface::Port(1)), "COM 1");
    EXPECT_TRUE(interfaces.read(settings::proto::Interface::Enabled(1)));
    // The second interface is only switched on for a station built with a tag reader, as the tag
    // tests further down show.
    EXPECT_FALSE(interfaces.read(settings::proto::Interface::Enabled(2)));
}

// The values are compared as text, so ".10" has to keep its closing zero. Type14 present with
// Type15 missing marks the end of the numbered list.
TYPED_TEST(DemoStation, CashDropsCountInTheConfiguredDenominations)
{
    const ini::IniFile till("C:\\QemPos\\QemPos.Ini");
    EXPECT_EQ(till.readString("Drop", "Type1"), ".01");
    EXPECT_EQ(till.readString("Drop", "Type4"), ".10");
    EXPECT_EQ(till.readString("Drop", "Type14"), "200");
    EXPECT_FALSE(till.valueExists("Drop", "Type15"));
}

TYPED_TEST(DemoStation, ItsShiftReportHoldsTheFuelShopAndMoneySections)
{
    const ini::IniFile till("C:\\QemPos\\QemPos.Ini");
    // Each key is a section that has to be switched on; the streamed name tells which one failed,
    // since all share one line.
    for (const char* section :
         {"LitersPerGrade", "LitersPerPump", "ManualLiters", "Totalisers", "TankSales", "ClosingStock", "ComboSales",
          "SundryLong", "SundrySalesShort", "Attendants", "Attendants1", "Attendants2", "DebtorTrans", "CCodSales",
          "OilsNotPaid", "CashPayouts", "ClockIn", "CardSales"})
        EXPECT_TRUE(till.readBool("Shift", section)) << section;
    EXPECT_FALSE(till.readBool("Shift", "AutoSales")) << "no auto-sale mode yet";
}

// What the till's start-up check would find: every table there, with its field count.
TYPED_TEST(DemoStation, EveryTillTableExistsWithItsFieldCount)
{
    // The catalogue also lists tables outside the till's folders, and those are passed over. For
    // the rest, the names and field counts come from the catalogue, so a table added there is
    // checked without a change here.
    for (const auto& entry : tables::catalogue()) {
        if (!tables::isTillFolder(entry.folder))
            continue;
        SCOPED_TRACE(std::string(tables::aliasName(entry.folder)) + " " + entry.layout.name);
        const auto database = db::Database::fromAlias(tables::aliasName(entry.folder));
        // Stops the whole test at the first missing table, as the next line needs a layout to
        // read. The trace names the folder and table.
        ASSERT_TRUE(database.tableExists(entry.layout.name));
        // Only the number of fields is compared; a renamed or retyped field would not show here.
        EXPECT_EQ(database.layout(entry.layout.name).fieldCount(), entry.layout.fieldCount());
    }
}

TYPED_TEST(DemoStation, ShiftTablesStartEmptyWithTheFixedPayTypes)
{
    // These tables fill up during a shift, so a new station must have no rows in them. PayType is
    // the exception below: its six rows are there from the start.
    for (const auto* table : {"SaleTemp", "SaleMast", "RepRec", "DropLog", "CashPay"}) {
        db::Table cursor("TempData", table);
        cursor.open();
        EXPECT_EQ(cursor.recordCount(), 0) << table;
    }
    db::Table display("DispData", "Display");
    display.open();
    EXPECT_EQ(display.recordCount(), 0);
    db::Table payTypes("TempData", "PayType");
    payTypes.open();
    ASSERT_EQ(payTypes.recordCount(), 6);
    // No key is searched for: the cursor stands on the first row after opening, so this also fixes
    // which pay type comes first.
    EXPECT_EQ(payTypes.fieldByName(field::PayType::Description).asString(), "Cash");
}

TYPED_TEST(DemoStation, CompanyRecordOpensTheFirstShiftOfTheFirstPeriod)
{
    namespace f = field::Company;
    db::Table company("PermData", "Company");
    company.open();
    // With exactly one row, the fields below can be read without a search; the assertion stops the
    // test before it reads from an empty table.
    ASSERT_EQ(company.recordCount(), 1);
    EXPECT_EQ(company.fieldByName(f::Name).asString(), "Demo Fuel Station");
    EXPECT_EQ(company.fieldByName(f::Period).asInteger(), 1);
    EXPECT_EQ(company.fieldByName(f::ShiftNumber).asInteger(), 1);
    EXPECT_EQ(company.fieldByName(f::VAT).asInteger(), 15);
}

TYPED_TEST(DemoStation, OwnerHoldsEveryRightAndAttendantsNoManagerMenu)
{
    namespace f = field::Attend;
    db::Table attend("PermData", "Attend");
    attend.open();
    // The count together with the search for each login below shows that no login is missing and
    // that no further row was added.
    ASSERT_EQ(attend.recordCount(), static_cast<int>(demoLogins().size()));
    // Gathers the attendants' tags across the loop, to find one that was given out twice.
    std::set<std::string> tags;
    for (const auto& login : demoLogins()) {
        SCOPED_TRACE(login.name);
        ASSERT_TRUE(attend.findKey({db::Value::number(login.number)}));
        EXPECT_EQ(attend.fieldByName(f::AttendantName).asString(), login.name);
        EXPECT_TRUE(attend.fieldByName(f::Status).asBoolean());
        // Every right is checked for an all-rights login. For the others only the field Seven is
        // checked, and it has to be off.
        if (login.allRights) {
            for (const auto right : tables::kAttendRights)
                EXPECT_TRUE(attend.fieldByName(right).asBoolean()) << right;
        }
        EXPECT_EQ(attend.fieldByName(f::Seven).asBoolean(), login.allRights);
        const auto tag = attend.fieldByName(f::TagNumber).asString();
        if (login.allRights) {
            EXPECT_EQ(tag, "") << "the manager carries no tag";
            // Skips the tag checks, so the manager's empty tag is neither measured nor put into
            // the set, where a second manager's would look like a duplicate.
            continue;
        }
        EXPECT_EQ(tag.size(), 12u);
        // The second part of insert's result is false when the set holds the tag already.
        EXPECT_TRUE(tags.insert(tag).second) << "tag used twice: " << tag;
    }
    EXPECT_TRUE(attend.findKey({db::Value::number(1)}));
    EXPECT_TRUE(demoLogins().front().allRights);
}

TYPED_TEST(DemoStation, PasswordsAreStoredAsHashesThatVerifyWithoutRegardToCase)
{
    db::Table attend("PermData", "Attend");
    attend.open();
    // Goes through every row, not only the owner's, so a single password kept in plain text, or a
    // hash with the plain text inside it, fails the test.
    for (attend.first(); !attend.eof(); attend.next()) {
        const auto stored = attend.fieldByName(field::Attend::Password).asString();
        EXPECT_TRUE(tables::password::isPasswordHash(stored));
        EXPECT_EQ(stored.find(kPassword), std::string::npos);
    }
    // The loop left the cursor at the end of the table, so the owner's row has to be found again
    // before its password is read.
    ASSERT_TRUE(attend.findKey({db::Value::number(1)}));
    const auto owners = attend.fieldByName(field::Attend::Password).asString();
    // Capitals are accepted but an added character is not, so ignoring case does not loosen the
    // comparison in other ways.
    EXPECT_TRUE(tables::password::verifyPassword(owners, "DEMO"));
    EXPECT_FALSE(tables::password::verifyPassword(owners, "demo1"));
}

// Each hose of each pump leads through its tank to a priced, named grade.
TYPED_TEST(DemoStation, FourGilbarcoPumpsOnOneLoopReachPricedGradesThroughTheirTanks)
{
    namespace f = field::PumpConf;
    // Three cursors are open at once, so the pump's row stays current while the tank and grade
    // cursors move for each hose.
    db::Table pumps("ConfigData", "PumpConf");
    pumps.open();
    db::Table tanks("ConfigData", "TankConf");
    tanks.open();
    db::Table grades("ConfigData", "Grade");
    grades.open();
    for (int pump = 1; pump <= 4; ++pump) {
        SCOPED_TRACE("pump " + std::to_string(pump));
        ASSERT_TRUE(pumps.findKey({pump}));
        EXPECT_EQ(pumps.fieldByName(f::PumpType).asString(), "Gilbarco");
        EXPECT_EQ(pumps.fieldByName(f::Interface).asString(), "1");
        EXPECT_EQ(pumps.fieldByName(f::Loop).asInteger(), 1);
        // Counting in hundredths, the pump's four price digits hold every demo price.
        EXPECT_TRUE(domain::pumpfile::PumpFile(pump).read(domain::pumpfile::pumpkeys::GilbarcoNew));
        EXPECT_FALSE(pumps.fieldByName(f::Region).asString().empty());
        EXPECT_FALSE(pumps.fieldByName(f::CommaLit).asString().empty());
        const auto hoses = pumps.fieldByName(f::NumberHose).asInteger();
        // Without a hose the inner loop would check nothing and the pump would pass unseen.
        ASSERT_GE(hoses, 1);
        for (int hose = 1; hose <= hoses; ++hose) {
            // The numbered hose field holds a tank's key, and that tank's GradeNu holds a grade's
            // key. If hose 2 held 3, tank 3 would be found next, and then the grade that tank
            // names.
            ASSERT_TRUE(tanks.findKey({pumps.fieldByName(field::numbered::PumpConf::Hose(hose)).asInteger()}));
            ASSERT_TRUE(grades.findKey({tanks.fieldByName(field::TankConf::GradeNu).asInteger()}));
            // The grade's name is kept in the tank's row as well as in the grade's own, and the
            // two copies have to agree.
            EXPECT_EQ(tanks.fieldByName(field::TankConf::Grades).asString(),
                      grades.fieldByName(field::Grade::GradeName).asString());
            EXPECT_GT(grades.fieldByName(field::Grade::Price1).asMoney().units, 0);
            EXPECT_GT(tanks.fieldByName(field::TankConf::Level).asFloat(), 0.0);
        }
    }
    // The table has a row for a pump beyond the four; its empty type is what tells it from a
    // fitted one.
    EXPECT_TRUE(pumps.findKey({5}));
    EXPECT_TRUE(pumps.fieldByName(f::PumpType).asString().empty());
}

// Checks each item's money fields against each other instead of against a price list, so prices
// may change as long as they still add up.
TYPED_TEST(DemoStation, TwentyShopItemsInTwoGroupsWithConsistentPrices)
{
    namespace f = field::Stock;
    db::Table groups("PermData", "StoGrp");
    groups.open();
    EXPECT_EQ(groups.recordCount(), 2);
    db::Table items("PermData", "Stock");
    items.open();
    ASSERT_EQ(items.recordCount(), 20);
    for (items.first(); !items.eof(); items.next()) {
        SCOPED_TRACE(items.fieldByName(f::Description).asString());
        EXPECT_GT(items.fieldByName(f::Plunumber).asInteger(), 32);
        EXPECT_TRUE(groups.findKey({items.fieldByName(f::Group).asString()}));
        const auto unit = items.fieldByName(f::UnitPrice).asMoney().units;
        const auto vat = items.fieldByName(f::Vat).asMoney().units;
        // Multiplying both sides avoids a division that would round. A unit price of 2000 at 15
        // per cent needs VAT of 300, as 300 * 100 = 2000 * 15, and then sells at 2300. A price of
        // 1010 could not pass, since 15150 is no multiple of 100.
        EXPECT_EQ(vat * 100, unit * items.fieldByName(f::VATRate).asInteger());
        EXPECT_EQ(items.fieldByName(f::SellingPrice).asMoney().units, unit + vat);
        // Cost and profit make up the price before VAT: with a unit price of 2000, a cost of 1500
        // leaves a profit of 500.
        EXPECT_EQ(items.fieldByName(f::CostPrice).asMoney().units + items.fieldByName(f::Profit).asMoney().units, unit);
    }
    // The till sells from the warehouse its settings name.
    db::Table warehouses("PermData", "StoWH");
    warehouses.open();
    // The name is kept both in the table and in QemPos.Ini, so a change to one of them needs the
    // same change to the other.
    ASSERT_TRUE(warehouses.findKey({1}));
    EXPECT_EQ(warehouses.fieldByName(field::StoWH::Name).asString(),
              ini::IniFile("C:\\QemPos\\QemPos.Ini").readString("Main", "Warehouse"));
}

// Stands apart from the typed suite because its test changes the station, while the suite's shared
// one must only be read.
class DemoStationRebuild : public station::StationTest {};

TEST_F(DemoStationRebuild, ReplacesAnEarlierStationAndLeavesFoldersOutsideAlone)
{
    const auto elsewhere = station.mapDrive('F');
    std::filesystem::create_directories(elsewhere / "PermData");
    // Points the alias outside the station before the build. A build that kept an alias it found
    // would write its tables into this folder.
    db::addAlias("PermData", "F:\\PermData\\");

    buildDemoStation(station.root(), kPassword, kCheapHash);
    // The second build meets the rows of the first. The row count at the end shows that they were
    // replaced and not added to.
    buildDemoStation(station.root(), kPassword, kCheapHash);

    EXPECT_TRUE(std::filesystem::equivalent(db::aliasFolder("PermData"), station.path("C:\\QemPos\\PermData")));
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere / "PermData"));
    db::Table attend("PermData", "Attend");
    attend.open();
    EXPECT_EQ(attend.recordCount(), static_cast<int>(demoLogins().size()));
}

// The rows live on the server alone: a station of its own that names the same database and
// aliases, whose folders are made afresh as a till's start makes them, reads them.
TEST(DemoStationOnServer, ItsRowsAreOnTheServer)
{
    if (!OnServer::available())
        GTEST_SKIP() << "no test server (scripts/private-postgres.sh)";
    // Declared outside the block below, so the database stays while the first station goes and the
    // second takes its place.
    const OnServer storage;
    std::string aliases;
    {
        const station::TempStation built;
        storage.serve(built, "C:\\Windows\\QemServer.Ini");
        buildDemoStation(built.root(), kPassword, kCheapHash);
        // The text is carried out of the block because the station that holds the file ends with
        // it.
        aliases = built.readFile("C:\\Windows\\QemAlias.Ini");
    }
    const station::TempStation reopened;
    // The server settings and the aliases have to be in place before the folders are made, as both
    // tell where the tables are. No build runs on this station, so any rows found were written by
    // the first.
    storage.serve(reopened, "C:\\Windows\\QemServer.Ini");
    reopened.writeFile("C:\\Windows\\QemAlias.Ini", aliases);
    tables::CreateTillDataFolders();
    struct Stored {
        const char* alias;
        const char* table;
        int rows;
    };
    for (const auto& [alias, table, rows] : {Stored{"PermData", "Attend", static_cast<int>(demoLogins().size())},
                                             Stored{"PermData", "Stock", 20}, Stored{"PermData", "DebtMast", 4}}) {
        SCOPED_TRACE(table);
        db::Table cursor(alias, table);
        cursor.open();
        EXPECT_EQ(cursor.recordCount(), rows);
    }
}

// Each account's vehicles and transactions name an account that exists, in the active period.
TYPED_TEST(DemoStation, AccountsWithVehiclesAndTransactionsOfTheActivePeriod)
{
    namespace f = field::DebTrans;
    db::Table accounts("PermData", "DebtMast");
    accounts.open();
    EXPECT_EQ(accounts.recordCount(), 4);
    db::Table vehicles("PermData", "DebtVech");
    vehicles.open();
    ASSERT_EQ(vehicles.recordCount(), 6);
    for (vehicles.first(); !vehicles.eof(); vehicles.next())
        EXPECT_TRUE(accounts.findKey({vehicles.fieldByName(field::DebtVech::AccNum).asFloat()}));
    db::Table transactions("PermData", "DebTrans");
    transactions.open();
    EXPECT_GE(transactions.recordCount(), 3);
    for (transactions.first(); !transactions.eof(); transactions.next()) {
        EXPECT_TRUE(accounts.findKey({transactions.fieldByName(f::AccNum).asFloat()}));
        EXPECT_EQ(transactions.fieldByName(f::Period).asInteger(), 1);
        // Exactly one of the two may be filled: a receipt of 500 with a null payment compares
        // false with true and passes, while both filled or both null fails. An unused side
        // therefore has to be null, not zero.
        EXPECT_NE(transactions.fieldByName(f::Receipt).isNull(), transactions.fieldByName(f::Payment).isNull());
    }
}

}  // namespace
}  // namespace qem::testing::demo::testing

namespace qem::testing::demo::testing {
namespace {

// The Tokheim demo: single- and multi-hose pumps on loop A, in a region whose four price digits
// hold the demo prices, with a delivery limit.
TEST(DemoStationPumps, TokheimPumpsRunOnLoopAInRegion1WithADeliveryLimit)
{
    namespace f = field::PumpConf;
    // Has no QemServer.Ini written for it, so its tables stay in its folders and the test runs
    // without a server.
    station::TempStation station;
    buildDemoStation(station.root(), kPassword, kCheapHash, demoForecourt("tokheim"));
    const settings::ProtoIniFile interfaces;
    EXPECT_EQ(interfaces.read(settings::proto::Interface::PumpType(1)), "Tokheim Direct A");
    db::Table pumps("ConfigData", "PumpConf");
    pumps.open();
    std::vector<std::int64_t> hoses;
    for (int pump = 1; pump <= 4; ++pump) {
        ASSERT_TRUE(pumps.findKey({pump}));
        EXPECT_EQ(pumps.fieldByName(f::PumpType).asString(), "Tokheim A");
        EXPECT_EQ(pumps.fieldByName(f::Region).asString().front(), '1');
        EXPECT_GT(pumps.fieldByName(f::MaxDel).asInteger(), 0);
        // The opposite of what the Gilbarco pumps are expected to have in their pump files.
        EXPECT_FALSE(domain::pumpfile::PumpFile(pump).read(domain::pumpfile::pumpkeys::GilbarcoNew));
        hoses.push_back(pumps.fieldByName(f::NumberHose).asInteger());
    }
    // Comparing the whole list fixes the order too: single-hose pumps are 1 and 3, four-hose pumps
    // 2 and 4.
    EXPECT_EQ(hoses, (std::vector<std::int64_t>{1, 4, 1, 4}));
    EXPECT_THROW(demoForecourt("acme"), std::invalid_argument);
}

// The AGW demo: two single-hose and two multi-hose pumps on an AGW loop.
TEST(DemoStationPumps, AgwPumpsAreTwoSingleHoseAndTwoMultiHosePumpsOnAnAgwLoop)
{
    station::TempStation station;
    buildDemoStation(station.root(), kPassword, kCheapHash, demoForecourt("agw"));
    EXPECT_EQ(settings::ProtoIniFile().read(settings::proto::Interface::PumpType(1)), "AGW - SPD/MPD");
    db::Table pumps("ConfigData", "PumpConf");
    pumps.open();
    std::vector<std::int64_t> hoses;
    for (int pump = 1; pump <= 4; ++pump) {
        ASSERT_TRUE(pumps.findKey({pump}));
        EXPECT_EQ(pumps.fieldByName(field::PumpConf::PumpType).asString(), "AGWSPD/MPD");
        hoses.push_back(pumps.fieldByName(field::PumpConf::NumberHose).asInteger());
    }
    // Unlike the Tokheim pumps, these do not alternate: pumps 1 and 2 have one hose, pumps 3 and 4
    // have four.
    EXPECT_EQ(hoses, (std::vector<std::int64_t>{1, 1, 4, 4}));
}

// The PetroTec demo: four pumps of four hoses behind one multiplexer box.
TEST(DemoStationPumps, PetroTecPumpsAreFourPumpsBehindAMultiplexerInterface)
{
    namespace f = field::PumpConf;
    station::TempStation station;
    buildDemoStation(station.root(), kPassword, kCheapHash, demoForecourt("petrotec"));
    // One interface entry serves all four pumps; the loop then checks that each pump's row names
    // the matching type.
    EXPECT_EQ(settings::ProtoIniFile().read(settings::proto::Interface::PumpType(1)), "PetroTec Multiplexer");
    db::Table pumps("ConfigData", "PumpConf");
    pumps.open();
    for (int pump = 1; pump <= 4; ++pump) {
        ASSERT_TRUE(pumps.findKey({pump}));
        EXPECT_EQ(pumps.fieldByName(f::PumpType).asString(), "PetroTec");
        EXPECT_EQ(pumps.fieldByName(f::NumberHose).asInteger(), 4);
        EXPECT_EQ(pumps.fieldByName(f::Region).asString().front(), 'A');
    }
}

// `--tags qem`: every pump reads at its own head of reader 1 on the network of interface 2, in
// depot mode without a driver's tag; the tags the customers show are on the rows they name.
TEST(DemoStationTags, TheNetworksPumpsHeadsAndTaggedRows)
{
    namespace f = field::PumpConf;
    station::TempStation station;
    // The tag reader is added to the default forecourt, so the first interface must still be the
    // Gilbarco loop.
    buildDemoStation(station.root(), kPassword, kCheapHash, demoForecourt(), demoTagReader("qem"));
    const settings::ProtoIniFile interfaces;
    EXPECT_EQ(interfaces.read(settings::proto::Interface::PumpType(2)), "Tagging - Qem");
    EXPECT_EQ(interfaces.read(settings::proto::Interface::Port(2)), "COM 2");
    EXPECT_TRUE(interfaces.read(settings::proto::Interface::Enabled(2)));
    EXPECT_EQ(interfaces.read(settings::proto::Interface::PumpType(1)), "Gilbarco") << "the loop stays where it was";
    const ini::IniFile till("C:\\QemPos\\QemPos.Ini");
    EXPECT_TRUE(till.readBool("Depo", "Tagging"));
    EXPECT_FALSE(till.readBool("Depo", "FirstTagEnable"));
    EXPECT_TRUE(till.readBool("Depo", "SecondTagEnable"));
    EXPECT_TRUE(till.readBool("Depo", "ThirdTagEnable"));

    db::Table pumps("ConfigData", "PumpConf");
    pumps.open();
    for (int pump = 1; pump <= 4; ++pump) {
        SCOPED_TRACE("pump " + std::to_string(pump));
        ASSERT_TRUE(pumps.findKey({pump}));
        EXPECT_TRUE(pumps.fieldByName(f::TagEnable).asBoolean());
        EXPECT_EQ(pumps.fieldByName(f::TagType).asString(), "Qem Tagging");
        EXPECT_EQ(pumps.fieldByName(f::TagInterface).asString(), "2");
        // The reader number is the same for all pumps and the head follows the pump: pump 3 reads
        // at head 3 of reader 1.
        EXPECT_EQ(pumps.fieldByName(f::Tag).asInteger(), 1);
        EXPECT_EQ(pumps.fieldByName(f::Head).asInteger(), pump);
    }

    // The key is a db::Value because the tables differ: attendants and accounts are found by
    // number, vehicles by their registration text.
    struct TaggedRow {
        const char* table;
        db::FieldName tagNumber;
        db::Value key;
        std::string tag;
    };
    namespace attend = field::Attend;
    namespace vehicle = field::DebtVech;
    // The last entry expects an empty tag, which shows that the tags are put on chosen rows and
    // not on every vehicle.
    for (const TaggedRow& row :
         {TaggedRow{"Attend", attend::TagNumber, db::Value::number(2), "000000000012"},
          TaggedRow{"Attend", attend::TagNumber, db::Value::number(4), "000000000014"},
          TaggedRow{"DebtMast", field::DebtMast::TagNumber, db::Value::number(kDemoDiscountAccount), kDemoAccountTag},
          TaggedRow{"DebtVech", vehicle::TagNumber, db::Value("RT001GP"), kDemoVehicleTag},
          TaggedRow{"DebtVech", vehicle::TagNumber, db::Value("RT002GP"), ""}}) {
        SCOPED_TRACE(std::string(row.table) + " " + row.tag);
        db::Table rows("PermData", row.table);
        rows.open();
        ASSERT_TRUE(rows.findKey({row.key}));
        EXPECT_EQ(rows.fieldByName(row.tagNumber).asString(), row.tag);
    }
    EXPECT_THROW(demoTagReader("acme"), std::invalid_argument);
}

// Without `--tags` the pumps read no tag, a call is authorised at once, and only attendants have tags.
TEST(DemoStationTags, WithoutTagsNoPumpReadsATag)
{
    station::TempStation station;
    buildDemoStation(station.root(), kPassword, kCheapHash);
    EXPECT_FALSE(settings::ProtoIniFile().read(settings::proto::Interface::Enabled(2)));
    EXPECT_FALSE(ini::IniFile("C:\\QemPos\\QemPos.Ini").readBool("Depo", "Tagging"));
    db::Table pumps("ConfigData", "PumpConf");
    pumps.open();
    for (int pump = 1; pump <= 4; ++pump) {
        ASSERT_TRUE(pumps.findKey({pump}));
        EXPECT_FALSE(pumps.fieldByName(field::PumpConf::TagEnable).asBoolean());
        EXPECT_TRUE(pumps.fieldByName(field::PumpConf::TagType).asString().empty());
    }
    db::Table vehicles("PermData", "DebtVech");
    vehicles.open();
    // The vehicle that carries a tag in the test above exists here too, so leaving out the reader
    // drops the tag and not the row.
    ASSERT_TRUE(vehicles.findKey({"RT001GP"}));
    EXPECT_TRUE(vehicles.fieldByName(field::DebtVech::TagNumber).asString().empty())
        << "the account's tags come with --tags";
}

}  // namespace
}  // namespace qem::testing::demo::testing
