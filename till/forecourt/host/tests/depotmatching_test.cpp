// Depot mode on the reader network: the tags a pump collects over its call handlings, the
// prompts, the cash shortcut and the account's standing, as sequences of presented tags.

#include "till/forecourt/host/tests/tagfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"
#include "tables/files.h"

#include <gtest/gtest.h>

namespace qem::till::forecourt::host::testing {
namespace {

namespace attendFields = field::Attend;
namespace debtMastFields = field::DebtMast;
namespace debtVechFields = field::DebtVech;

using D = FakeDriverId;
using K = driverkit::TagReaderKind;
using namespace std::chrono_literals;
namespace k = domain::pumpfile::pumpkeys;

// The expected journal and log texts below spell this number out, so they must change with it.
constexpr int DepotPump = 2;
// Each of the four tags is stored in a table of its own: Attend, DebtMast, DebtVech and Drivers.
// Which table holds a tag decides what it counts as.
constexpr const char* AttendantTag = "A00000000001";
constexpr const char* AccountTag = "D00000001001";
constexpr const char* VehicleTag = "V000000RT001";
constexpr const char* DriverTag = "E00000000007";

// Appends one row to a PermData table. The table must exist already, which is why the fixture
// creates them all before its first call.
void addRow(std::string_view table, const Fields& fields)
{
    qem::db::Table rows("PermData", table);
    rows.open();
    rows.append();
    for (const auto& [name, value] : fields)
        rows.fieldByName(name).setAsString(value);
    rows.post();
}

// The order matters, as tests fill this by position: {false, true, true} asks for account and
// attendant but no driver.
struct Enables {
    bool driver, account, attendant;
};

// A station with one depot pump, two attendants and one driver. Accounts are left to each test
// through account(), because limit, balance and suspension are what the tests vary.
class DepotTest : public TagHostTest {
protected:
    DepotTest()
    {
        tables::CreatePermData();
        tables::CreateAttendant();
        tables::CreateDebtors1();
        tables::CreateDebtors2();
        tables::CreateDrivers();
        addRow("Attend", {{attendFields::AttendantNo, "7"}, {attendFields::AttendantName, "THABO"},
                          {attendFields::TagNumber, AttendantTag}, {attendFields::Status, "True"}});
        // An attendant whose Status is off; his tag is in the table and must still be refused.
        addRow("Attend", {{attendFields::AttendantNo, "8"}, {attendFields::AttendantName, "GONE"},
                          {attendFields::TagNumber, "A00000000008"}, {attendFields::Status, "False"}});
        addRow("Drivers",
               {{field::Drivers::EmpNu, "E7"}, {field::Drivers::Name, "SIPHO"},
                {field::Drivers::TagNumber, DriverTag}});
        registerDrivers({D::Gilbarco});
        registerReaders({K::QemNetwork});
        setPump(DepotPump,
                {{field::PumpConf::PumpType, "Gilbarco"}, {field::PumpConf::Interface, "1"},
                 {field::PumpConf::TagType, "Qem Tagging"}});
        // This setting together with the tag type "Qem Tagging" sends readByType into the depot
        // reading; with either missing, the tag would go to the identification.
        settings.DepoTagging = true;
    }

    // Adds the account and one vehicle of it, joined by account number 1001, so that the account's
    // own tag and the vehicle's tag both lead to the same account.
    void account(const std::string& limit, const std::string& balance, bool disabled = false)
    {
        addRow("DebtMast", {{debtMastFields::AccNum, "1001"}, {debtMastFields::AccName, "DEMO HAULAGE"},
                            {debtMastFields::TagNumber, AccountTag}, {debtMastFields::AccLimit, limit},
                            {debtMastFields::RunningTotalFC, balance},
                            {debtMastFields::Disable, disabled ? "True" : "False"}});
        addRow("DebtVech", {{debtVechFields::VechReg, "RT001GP"}, {debtVechFields::AccNum, "1001"},
                            {debtVechFields::AccName, "DEMO HAULAGE"}, {debtVechFields::TagNumber, VehicleTag},
                            {debtVechFields::FleetNum, "F12"}});
    }
    void enable(Enables on)
    {
        // The settings number the tags: first is the driver's, second the account's or vehicle's,
        // third the attendant's.
        settings.DepoFirstTagEnable = on.driver;
        settings.DepoSecondTagEnable = on.account;
        settings.DepoThirdTagEnable = on.attendant;
    }
    // One call handling with `tag` at the head.
    bool present(const std::string& tag)
    {
        reader(K::QemNetwork).presented = tag;
        return read(DepotPump).result();
    }
    PumpState& pump() { return pumps[DepotPump]; }
    // Reads the pump file afresh on each call, so a test sees what was saved and not only the
    // state in memory.
    domain::pumpfile::PumpFileContents file() const { return domain::pumpfile::PumpFile(DepotPump).contents(); }
};

// One presented tag with the result and prompt expected of that call handling.
struct Step {
    std::string tag;
    bool authorised;
    std::string indicator;  // the prompt after the step
};

// A whole sequence of tags at one pump. The enables and the account are set up before the first
// step, while the last three fields are compared only after the final one.
struct DepotCase {
    const char* name;
    Enables enables;
    const char* limit;
    const char* balance;
    bool disabled;
    std::vector<Step> steps;
    std::string smartCard;  // the last account message, if any
    bool debtor;            // the pump's sale is an account's
    std::string attendant;  // [Sale] Attendant
};

class DepotSequences : public DepotTest, public ::testing::WithParamInterface<DepotCase> {};

TEST_P(DepotSequences, TagsAreCollectedOnePerCallUntilTheAccountCheck)
{
    const DepotCase& c = GetParam();
    enable(c.enables);
    account(c.limit, c.balance, c.disabled);
    start();

    for (std::size_t at = 0; at < c.steps.size(); ++at) {
        SCOPED_TRACE("step " + std::to_string(at + 1));
        EXPECT_EQ(present(c.steps[at].tag), c.steps[at].authorised);
        // back() on an empty list is undefined, so the test stops here if no prompt was written.
        ASSERT_FALSE(indicator.empty());
        EXPECT_EQ(indicator.back(), c.steps[at].indicator);
    }
    EXPECT_EQ(smartCard.empty() ? "" : smartCard.back(), c.smartCard);
    EXPECT_EQ(pump().PumpDebtor, c.debtor);
    // The pump file must agree with the state in memory, and a refused account must leave no
    // number in it.
    EXPECT_EQ(file().read(k::Debtor), c.debtor);
    EXPECT_EQ(file().read(k::AccNum), c.debtor ? "1001" : "");
    EXPECT_EQ(file().read(k::Attendant), c.attendant);
    // The pump counts as complete exactly when the last tag of the sequence authorised it.
    EXPECT_EQ(pump().PumpDepoTagDone, c.steps.back().authorised);
}

// Defined first because the prompts below are built from it; objects in one source file are
// initialised in order of definition.
const std::string P = std::to_string(DepotPump);
const std::string Debtor = "Reading Debtor Tag on Pump: " + P;
const std::string Attendant = "Reading Attendant Tag on Pump: " + P;
const std::string Invalid = "Invalid Tag on Pump: " + P;

// An attendant's tag presented first completes the pump at once as a cash sale. An account is
// judged only when the last tag is in, so its own tag gets the plain debtor prompt even if it is
// later refused. A limit of 0 does not hold back a balance of 900, whereas a balance of 500 equal
// to a limit of 500 is refused. A refusal by the account check also drops the debtor and the
// attendant. With every enable off, even known tags are invalid, and a tag in the wrong letter
// case is unknown.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DepotSequences,
    ::testing::Values(
        DepotCase{"AttendantFirstIsACashSale", {false, true, true}, "0", "0", false, {{AttendantTag, true, ""}}, "",
                  false, "THABO"},
        DepotCase{"AccountThenAttendant",
                  {false, true, true},
                  "0",
                  "900",
                  false,
                  {{AccountTag, false, Debtor}, {AttendantTag, true, ""}},
                  "",
                  true,
                  "THABO"},
        DepotCase{"DriverVehicleAttendant",
                  {true, true, true},
                  "1000",
                  "100",
                  false,
                  {{DriverTag, false, Debtor}, {VehicleTag, false, Debtor}, {AttendantTag, true, ""}},
                  "",
                  true,
                  "THABO"},
        DepotCase{"AtItsLimit",
                  {false, true, true},
                  "500",
                  "500",
                  false,
                  {{AccountTag, false, Debtor}, {AttendantTag, false, Invalid}},
                  "Account Nu : 1001  Account Suspended Credit Limit = 500  Account Balance = 500",
                  false,
                  ""},
        DepotCase{"Suspended",
                  {false, true, true},
                  "0",
                  "0",
                  true,
                  {{AccountTag, false, Debtor}, {AttendantTag, false, Attendant}},
                  "Pump Nu : " + P + "  Account Suspended : DEMO HAULAGE",
                  false,
                  ""},
        DepotCase{"AllEnablesOff",
                  {false, false, false},
                  "0",
                  "0",
                  false,
                  {{AttendantTag, false, Invalid}, {AccountTag, false, Invalid}},
                  "",
                  false,
                  ""},
        DepotCase{"UnknownTag", {false, true, true}, "0", "0", false, {{"FFFF00000000", false, Invalid}}, "", false,
                  ""},
        DepotCase{"InactiveAttendant", {false, true, true}, "0", "0", false, {{"A00000000008", false, Invalid}}, "",
                  false, ""},
        DepotCase{"CaseOfTheTagCounts", {false, true, true}, "0", "0", false, {{"a00000000001", false, Invalid}}, "",
                  false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DepotTest, AReadLightsTheHeadReadsTwiceWhenNothingCameAndLightsItGreen)
{
    enable({false, true, true});
    start();
    // The first ask gets nothing and the second gets the account's tag, which forces the repeated
    // ask.
    reader(K::QemNetwork).reads = {"", AccountTag};
    // Added after start, which is early enough because the tables are searched when a tag is
    // matched.
    account("0", "0");

    EXPECT_FALSE(present(AccountTag));
    // Red light, two asks for the tag, then green once a tag has come. The result is false all the
    // same, as the attendant's tag is still to come.
    EXPECT_EQ(journal, (Journal{"TFrmQemTagging.Send(2,Red,On)", "TFrmQemTagging.Send(2,Tag,On)",
                                "TFrmQemTagging.Send(2,Tag,On)", "TFrmQemTagging.Send(2,Green,Off)"}));
    // The pauses of the whole call handling, 130 ms in all, kept by the test clock.
    EXPECT_EQ(clock.sleeps(), (std::vector<std::chrono::milliseconds>{50ms, 50ms, 30ms}));

    journal.clear();
    EXPECT_TRUE(present(AttendantTag));
    // With the account in, the head is switched off at the start instead of to red, and one ask is
    // enough because a tag comes at once.
    EXPECT_EQ(journal, (Journal{"TFrmQemTagging.Send(2,Off,On)", "TFrmQemTagging.Send(2,Tag,On)",
                                "TFrmQemTagging.Send(2,Green,Off)"}))
        << "the account is in: no red light";
}

TEST_F(DepotTest, AnUnknownTagGetsTheGreenLightOnceMore)
{
    enable({false, true, true});
    start();
    EXPECT_FALSE(present("FFFF00000000"));
    EXPECT_EQ(journal.back(), "TFrmQemTagging.Send(2,Green,Off)");
    // One green light belongs to the read itself, as in the test above; the second answers the
    // unknown tag.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "TFrmQemTagging.Send(2,Green,Off)"), 2);
}

TEST_F(DepotTest, TheAccountCheckSetsNoMoneyPresetSoAPendingPrePayKeepsItsAmount)
{
    enable({false, true, true});
    // This account has 400 left up to its limit; the check must not write such an amount over the
    // pending 25.0.
    account("500", "100");
    start();
    pump().PumpPresetPending = true;
    pump().PumpPreset[4] = 25.0;

    present(AccountTag);
    EXPECT_TRUE(present(AttendantTag));
    EXPECT_EQ(pump().PumpPreset[4], 25.0);
}

TEST_F(DepotTest, AVehicleLeavesItsRegistrationAndFleetAndThePumpForTheCashier)
{
    enable({false, true, true});
    account("0", "0");
    start();
    // The result is not looked at: the attendant's tag is still missing, so this call cannot
    // authorise yet.
    present(VehicleTag);
    EXPECT_EQ(pump().PumpVechNum, "RT001GP");
    EXPECT_EQ(file().read(k::VechNum), "RT001GP");
    EXPECT_EQ(file().read(k::FleetNum), "F12");
    // The cashier is pointed to the pump as soon as the vehicle is known, before the remaining tag
    // is in.
    EXPECT_EQ(vehiclePump, DepotPump);
}

TEST_F(DepotTest, AfterCompletionNoMoreTagIsReadUntilThePumpIsIdle)
{
    enable({false, true, true});
    start();
    EXPECT_TRUE(present(AttendantTag));
    // Emptied so that it shows the second call alone. That call returns false at PumpDepoTagDone,
    // before the reader is sent a command, and the journal stays empty.
    journal.clear();
    EXPECT_FALSE(present(AttendantTag));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(pump().TagRequirement, (domain::pumpfile::OneBasedArray<bool, domain::pumpfile::TagRequirements>{}))
        << "the flags start afresh";
}

// A table that cannot be read may hold the tag: it is refused, not taken as a later table's.
TEST_F(DepotTest, ATagTableThatCannotBeReadRefusesTheTag)
{
    struct Case {
        const char* table;
        const char* tag;  // found in a table looked up after the unreadable one
    };
    // The driver's tag is enabled as well, because the last case presents one.
    enable({true, true, true});
    account("0", "0");
    start();
    // The cases follow the order of the lookup: Attend, DebtMast, DebtVech, Drivers. Each hides
    // one table and presents a tag held by the next, which would be found if the lookup simply
    // went on.
    for (const Case& c : {Case{"Attend", AccountTag}, Case{"DebtMast", VehicleTag}, Case{"DebtVech", DriverTag}}) {
        SCOPED_TRACE(c.table);
        qem::db::Database::fromAlias("PermData").renameTable(c.table, "Unreadable");
        // The log starts empty for each case, so the one line expected below must come from this
        // table's own cause.
        errorLog.clear();
        EXPECT_FALSE(present(c.tag));
        // Presented a second time to show that the tag is refused again while the log gains no
        // second line.
        EXPECT_FALSE(present(c.tag));
        EXPECT_EQ(indicator.back(), "Tag not checked on Pump: " + std::to_string(DepotPump));
        EXPECT_FALSE(pump().PumpDebtor);
        // No flag may be set by a refused tag, or the next call would take it as collected.
        EXPECT_EQ(pump().TagRequirement, (domain::pumpfile::OneBasedArray<bool, domain::pumpfile::TagRequirements>{}));
        ASSERT_EQ(errorLog.size(), 1u) << "once per pump and cause";
        EXPECT_TRUE(errorLog[0].starts_with("Pump 2 - tag tables cannot be read")) << errorLog[0];
        // Puts the table back, since the next case needs it readable to reach its own hidden one.
        qem::db::Database::fromAlias("PermData").renameTable("Unreadable", c.table);
    }
}

TEST_F(DepotTest, WithoutTheDepotModeTheNetworkReadsForTheIdentification)
{
    settings.DepoTagging = false;
    start();
    reader(K::QemNetwork).presented = AttendantTag;
    EXPECT_TRUE(read(DepotPump).result());
    // The same tag type now takes the ordinary way: the tag is read once and passed on with its
    // pump, without a search of the depot tables.
    EXPECT_EQ(assigned, (decltype(assigned){{DepotPump, AttendantTag}}));
}

}  // namespace
}  // namespace qem::till::forecourt::host::testing
