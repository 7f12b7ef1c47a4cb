// The identification of a tag read at a pump: attendants, accounts and vehicles, the accounts'
// checks, the cashier's authorisation, enrolment, and what the screen and the pump file show.

#include "till/accounts/tags/tagidentification.h"

#include "common/settings/qemposini.h"
#include "domain/pumpfile/pumpfile.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/regionalsettings.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "till/accounts/tests/loginstation.h"
#include "till/devices/soundeventcodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace qem::till::accounts::tags::testing {
namespace {

// Label calls overwrite the previous text, while pump messages and sounds pile up in call order. A
// test can therefore check both what the screen ends up showing and how often something was
// logged.
class RecordingTagScreen final : public TagScreen {
public:
    void showTagMessage(const std::string& text) override { lblTag = text; }
    void showAccountMessage(const std::string& text) override { lblSmartCard = text; }
    void showClockInWarning(const std::string& text) override { Flashing = text; }
    void showAccountPanel(const AccountPanelView& view, bool visible) override
    {
        panel = view;
        panelVisible = visible;
    }
    void LogPumpMessage(int pump, const std::string& text) override
    {
        // The pump number and a bare colon go in front of the text, so pump 3 with "********0042"
        // is kept as "3:********0042". A space after the colon in an expected message comes from
        // the text itself.
        messages.push_back(std::to_string(pump) + ":" + text);
    }
    void SignalSoundEvent(int event) override { sounds.push_back(event); }

    // A starting value the tests never expect from the code: "untouched" means the label was not
    // written at all, while an empty string means it was actively cleared.
    std::string lblTag = "untouched";
    std::string lblSmartCard = "untouched";
    std::string Flashing;
    AccountPanelView panel;
    bool panelVisible = false;
    std::vector<std::string> messages;
    std::vector<int> sounds;
};

struct Account {
    int number;
    const char* name;
    const char* tag;
    bool disabled;
    const char* runningFC;
    const char* runningBO;
    const char* limit;
};

// The expected texts below spell this number out ("3:********0042", "Pump Nu : 3"), so changing it
// means changing them too. Pump + 1 serves as the other pump.
constexpr int Pump = 3;

// GoogleTest builds a new fixture for each test, so settings, pump states and the recorded screen
// do not carry over from one test to the next. Within a test they do, which the tests with several
// reads rely on.
class TagIdentificationTest : public accounts::testing::LoginStation {
protected:
    // The people must be added before setAttendant, which edits rows that already exist.
    // Attendants 1, 2 and 3 are OWNER, ANNA and GONE in the order they are added, and the expected
    // names depend on that order.
    TagIdentificationTest()
    {
        tables::CreateDebtors1();
        tables::CreateDebtors2();
        addPerson("OWNER", "boss", true, {});
        addPerson("ANNA", "anna", true, {});
        addPerson("GONE", "gone", false, {});
        setAttendant(1, "ATT000000001", true);
        setAttendant(2, "ATT000000002", false);  // not clocked in
        setAttendant(3, "ATT000000003", true);   // no longer active
        for (const Account& a : {
                 // The balance of 1800.00 is far above the limit of 0.00, so this account is
                 // accepted only as long as a zero limit is not compared with the balance.
                 Account{1001, "NO LIMIT", "ACC000001001", false, "900.00", "900.00", "0.00"},
                 Account{1002, "AT LIMIT", "ACC000001002", false, "60.00", "40.00", "100.00"},
                 Account{1003, "WITHIN", "ACC000001003", false, "60.00", "39.99", "100.00"},
                 Account{1004, "DISABLED", "ACC000001004", true, "0.00", "0.00", "0.00"},
                 Account{1005, "FIRST OF TWO", "ACC000000SAME", false, "0.00", "0.00", "0.00"},
                 Account{1006, "LAST OF TWO", "ACC000000SAME", false, "0.00", "0.00", "0.00"},
             })
            addAccount(a);
        // This vehicle and the three after it differ only in the standing of the account they
        // point to: good, disabled, absent from DebtMast, and at its limit. A refusal can
        // therefore only come from following the vehicle to its account.
        addVehicle("CA 1", 1001, "VEH000000001", "F1");
        addVehicle("CA 4", 1004, "VEH000000004", "F4");  // its account is disabled
        addVehicle("CA 9", 9999, "VEH000000009", "F9");  // its account is gone
        addVehicle("CA 2", 1002, "VEH000000002", "F2");  // its account is at its limit
        settings.TaggingEnabled = true;
        // A name that none of the people have, so a test that expects ANNA in the sale proves it
        // was replaced.
        sale.Attendant = "before";
    }

    // Finds the row by its number and edits it in place, setting only the tag and the clocked-in
    // flag; the name and active state stay as addPerson left them.
    static void setAttendant(int number, const char* tag, bool loggedOn)
    {
        db::Table rows("PermData", "Attend");
        rows.open();
        rows.findKey({db::Value::integer(number)});
        rows.edit();
        rows.fieldByName(field::Attend::TagNumber).setAsString(tag);
        rows.fieldByName(field::Attend::LogOk).setAsBoolean(loggedOn);
        rows.post();
    }

    static void addAccount(const Account& a)
    {
        namespace dm = field::DebtMast;
        db::Table rows("PermData", "DebtMast");
        rows.open();
        rows.append();
        rows.fieldByName(dm::AccNum).setAsInteger(a.number);
        rows.fieldByName(dm::AccName).setAsString(a.name);
        rows.fieldByName(dm::TagNumber).setAsString(a.tag);
        rows.fieldByName(dm::Disable).setAsBoolean(a.disabled);
        rows.fieldByName(dm::RunningTotalFC)
            .setValue(db::moneyValue(text::Currency::fromDouble(std::stod(a.runningFC))));
        rows.fieldByName(dm::RunningTotalBO)
            .setValue(db::moneyValue(text::Currency::fromDouble(std::stod(a.runningBO))));
        rows.fieldByName(dm::AccLimit).setValue(db::moneyValue(text::Currency::fromDouble(std::stod(a.limit))));
        rows.post();
    }

    static void addVehicle(const char* registration, int account, const char* tag, const char* fleet)
    {
        namespace dv = field::DebtVech;
        db::Table rows("PermData", "DebtVech");
        rows.open();
        rows.append();
        rows.fieldByName(dv::VechReg).setAsString(registration);
        rows.fieldByName(dv::AccNum).setAsInteger(account);
        // Deliberately unlike the name in the account's own row: account 1001 is "NO LIMIT" in
        // DebtMast but "FLEET 1001" here, so a test can tell which table the name on the pump came
        // from.
        rows.fieldByName(dv::AccName).setAsString("FLEET " + std::to_string(account));
        rows.fieldByName(dv::TagNumber).setAsString(tag);
        rows.fieldByName(dv::FleetNum).setAsString(fleet);
        rows.post();
    }

    // Reads the stored pump file through a new PumpFile, not the PumpStates in memory. The two are
    // written separately, and the tests check that they agree.
    static std::string fileAccount()
    {
        return domain::pumpfile::PumpFile(Pump).read(domain::pumpfile::pumpkeys::AccNum);
    }
    static bool fileDebtor() { return domain::pumpfile::PumpFile(Pump).read(domain::pumpfile::pumpkeys::Debtor); }
    static std::string fileAttendant()
    {
        return domain::pumpfile::PumpFile(Pump).read(domain::pumpfile::pumpkeys::Attendant);
    }

    forecourt::PumpStates pumps{};
    TagEnrolment enrolment{settings};
    DebtorAuthorisation waiting;
    forecourt::posting::CurrentPumpSale sale;
    RecordingTagScreen screen;
    // Must stay the last member. It is handed references to the members above, which are built
    // before it and destroyed after it in declaration order, so they outlive it as its constructor
    // demands.
    TagIdentification tags{{settings, pumps, enrolment, waiting, screen, [this] { return &sale; }, errorLog.writer()}};
};

TEST_F(TagIdentificationTest, EachTagIsRecognisedOrRefusedAsItsHoldersStandingSays)
{
    const struct {
        const char* what;
        const char* tag;
        bool authorised;
        // The tag is masked to its last four characters: "ACC000001002" has twelve, so eight
        // asterisks and "1002" are shown.
        const char* lblTag;
        // An accepted tag clears this label, an unknown tag leaves it alone, and only an account
        // at its limit writes a reason to it. The message shows amounts without decimals ("100"),
        // unlike the panel's "R 100.00".
        const char* lblSmartCard;
        const char* fileAccount;
        // Stays empty for an account or vehicle tag even when accepted; only an attendant's tag
        // puts a name on the pump here.
        const char* pumpAttendant;
    } cases[] = {
        {"no tag read", "", false, "untouched", "untouched", "", ""},
        {"a blank is not shown as a tag", " ", false, "", "untouched", "", ""},
        {"an active attendant", "ATT000000001", true, "", "", "", "OWNER"},
        {"an attendant no longer active", "ATT000000003", false, "********0003 NOT on system", "untouched", "", ""},
        {"tags keep their case", "att000000001", false, "********0001 NOT on system", "untouched", "", ""},
        {"an account without a limit", "ACC000001001", true, "", "", "1001", ""},
        {"an account at its limit", "ACC000001002", false, "********1002 NOT on system",
         "Account Nu : 1002  Account Suspended Credit Limit = 100  Account Balance = 100", "", ""},
        {"an account a cent within it", "ACC000001003", true, "", "", "1003", ""},
        {"a disabled account is never found", "ACC000001004", false, "********1004 NOT on system", "untouched", "", ""},
        {"of two accounts the later counts", "ACC000000SAME", true, "", "", "1006", ""},
        {"a vehicle of a good account", "VEH000000001", true, "", "", "1001", ""},
        {"a vehicle of a disabled account", "VEH000000004", false, "********0004 NOT on system", "untouched", "", ""},
        {"a vehicle of an account gone", "VEH000000009", false, "********0009 NOT on system", "untouched", "", ""},
        {"a vehicle of an account at its limit", "VEH000000002", false, "********0002 NOT on system",
         "Account Nu : 1002  Account Suspended Credit Limit = 100  Account Balance = 100", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Pump state, screen and the file's account are all reset before each case. Otherwise an
        // account accepted in one case would still be on the pump in the next, and a refusal that
        // left it there could not be told from one that cleared it.
        pumps[Pump] = forecourt::PumpState{};
        screen = RecordingTagScreen{};
        domain::pumpfile::PumpFile(Pump).apply(domain::pumpfile::PumpFileChanges()
                                                   .set(domain::pumpfile::pumpkeys::AccNum, "")
                                                   .set(domain::pumpfile::pumpkeys::Debtor, false));
        EXPECT_EQ(tags.AssignPumpTag(Pump, c.tag), c.authorised);
        EXPECT_EQ(screen.lblTag, c.lblTag);
        EXPECT_EQ(screen.lblSmartCard, c.lblSmartCard);
        EXPECT_EQ(fileAccount(), c.fileAccount);
        // An empty expected account starts with the terminating null, so the debtor flag is
        // expected exactly when an account number is. The next line asks the same of the state in
        // memory.
        EXPECT_EQ(fileDebtor(), *c.fileAccount != '\0');
        EXPECT_EQ(pumps[Pump].PumpDebtor, *c.fileAccount != '\0');
        EXPECT_EQ(pumps[Pump].PumpAttendant, c.pumpAttendant);
    }
}

// The vehicle's own row matches the tag, but its account 1004 carries the disabled flag. The match
// must be undone completely: no found flag, no sound, and no registration or fleet number in the
// file or in memory that a later sale could be posted to.
TEST_F(TagIdentificationTest, AVehicleOfASuspendedAccountIsForgottenOnThePump)
{
    EXPECT_FALSE(tags.AssignPumpTag(Pump, "VEH000000004"));
    EXPECT_FALSE(tags.VehicleFound);
    EXPECT_TRUE(screen.sounds.empty());
    const domain::pumpfile::PumpFileContents file = domain::pumpfile::PumpFile(Pump).contents();
    EXPECT_EQ(file.read(domain::pumpfile::pumpkeys::VechNum), "");
    EXPECT_EQ(file.read(domain::pumpfile::pumpkeys::FleetNum), "");
    EXPECT_EQ(pumps[Pump].PumpAccNum, "");
    EXPECT_EQ(pumps[Pump].PumpVechNum, "");
}

TEST_F(TagIdentificationTest, AnAccountsVehicleCarriesItsRegistrationAndFleetToThePump)
{
    // Starts the sale without an attendant, so the text expected below must have been put there by
    // the identification of the vehicle.
    sale.Attendant.clear();
    EXPECT_TRUE(tags.AssignPumpTag(Pump, "VEH000000001"));
    EXPECT_EQ(screen.sounds, std::vector<int>{devices::DoDebtor});
    const domain::pumpfile::PumpFileContents file = domain::pumpfile::PumpFile(Pump).contents();
    EXPECT_EQ(file.read(domain::pumpfile::pumpkeys::VechNum), "CA 1");
    EXPECT_EQ(file.read(domain::pumpfile::pumpkeys::FleetNum), "F1");
    EXPECT_EQ(file.read(domain::pumpfile::pumpkeys::AccName), "FLEET 1001");
    EXPECT_EQ(pumps[Pump].PumpVechNum, "CA 1");
    EXPECT_EQ(sale.Attendant, "Vechile tag");
    EXPECT_EQ(waiting.CashierAuthPump, Pump);
}

// The same tag is read twice and only ClockInEnabled changes in between. The clocked-in flag in
// the row is false both times, so it counts only while the setting is on, and the first refusal
// must not block the second read.
TEST_F(TagIdentificationTest, AnAttendantWhoHasNotClockedInIsRefused)
{
    settings.ClockInEnabled = true;
    EXPECT_FALSE(tags.AssignPumpTag(Pump, "ATT000000002"));
    EXPECT_EQ(screen.Flashing, "Attendant not Clocked-In");
    settings.ClockInEnabled = false;
    EXPECT_TRUE(tags.AssignPumpTag(Pump, "ATT000000002"));
    EXPECT_EQ(fileAttendant(), "ANNA");
    EXPECT_EQ(sale.Attendant, "ANNA");
}

TEST_F(TagIdentificationTest, AnEmptyTagClearsTheTagMessageOnlyForAnAccountBeforeTheCashier)
{
    EXPECT_FALSE(tags.AssignPumpTag(Pump, ""));
    EXPECT_EQ(screen.lblTag, "untouched");
    // This flag is the only difference between the two reads: with it set, an empty tag clears the
    // label, and without it the label is not touched.
    pumps[Pump].PumpAccountOK = true;
    EXPECT_FALSE(tags.AssignPumpTag(Pump, ""));
    EXPECT_EQ(screen.lblTag, "");
}

// The reads follow the order at the till. The first puts the account on the panel and refuses, a
// repeat before the cashier has answered also refuses, and only a read after AuthoriseDebtor
// returns true.
TEST_F(TagIdentificationTest, WithCashierAuthorisationTheSecondReadAfterTheCashierIsAccepted)
{
    settings.CashierAuthRequired = true;
    EXPECT_FALSE(tags.AssignPumpTag(Pump, "ACC000001003")) << "the panel goes up, the pump waits";
    EXPECT_TRUE(screen.panelVisible);
    // The balance is 60.00 + 39.99 = 99.99, and the registration is empty because the account's
    // own tag was read, not a vehicle's.
    EXPECT_EQ(screen.panel, (AccountPanelView{"1003", "WITHIN", "", "R 99.99", "R 100.00"}));
    EXPECT_TRUE(waiting.DebtorAuthPending);
    EXPECT_TRUE(pumps[Pump].PumpAccountOK);
    EXPECT_FALSE(tags.AssignPumpTag(Pump, "ACC000001003")) << "still waiting for the cashier";

    CashierAuthTarget target{pumps, sale, waiting, {}};
    EXPECT_EQ(takeWaitingAccount(sale).AccNum, "1003");
    ASSERT_TRUE(AuthoriseDebtor("ANNA", target));
    // With the name wiped from the file, finding ANNA there afterwards proves that the accepting
    // read writes it back from the cashier's choice, and that it is not just left over.
    domain::pumpfile::PumpFile(Pump).write(domain::pumpfile::pumpkeys::Attendant,
                                           "");  // the next call forgets the last tag's attendant

    EXPECT_TRUE(tags.AssignPumpTag(Pump, "ACC000001003"));
    EXPECT_EQ(pumps[Pump].PumpAttendant, "ANNA");
    EXPECT_EQ(fileAttendant(), "ANNA") << "the posting takes the cashier's choice from the file";
    EXPECT_EQ(fileAccount(), "1003");
    // The cashier's authorisation is used up by the read it allowed, so it cannot serve a later
    // one.
    EXPECT_FALSE(pumps[Pump].PumpCashierAuth);
}

// The limit is checked before the cashier is asked. Account 1002 owes exactly its limit of 100, so
// no panel appears and nothing is left pending.
TEST_F(TagIdentificationTest, WithCashierAuthorisationAnAccountAtItsLimitIsNotPutBeforeTheCashier)
{
    settings.CashierAuthRequired = true;
    EXPECT_FALSE(tags.AssignPumpTag(Pump, "ACC000001002"));
    EXPECT_FALSE(screen.panelVisible);
    EXPECT_FALSE(waiting.DebtorAuthPending);
    EXPECT_EQ(screen.lblSmartCard, "Account Nu : 1002  Account Suspended Credit Limit = 100  Account Balance = 100");
}

TEST_F(TagIdentificationTest, ThePanelLeavesWhenItsPumpIsIdleAndNotForAnotherPump)
{
    settings.CashierAuthRequired = true;
    EXPECT_FALSE(tags.AssignPumpTag(Pump, "ACC000001001"));
    ASSERT_TRUE(screen.panelVisible);
    // Neither an idle pump 4 nor an empty account for pump 4 may hide a panel that belongs to pump
    // 3; the waiting account in the sale must survive both calls as well.
    tags.pumpIdle(Pump + 1);
    tags.ShowAccountCredit(Pump + 1, "", "", "", false);
    EXPECT_TRUE(screen.panelVisible);
    EXPECT_EQ(sale.AccNum, "1001");

    // For the panel's own pump, going idle ends the whole wait: the panel, the account flag on the
    // pump, the pending flag and the waiting pump number, which goes back to 0. If one were left
    // set, the next customer's read could be taken for a continuation of this one.
    tags.pumpIdle(Pump);
    EXPECT_FALSE(screen.panelVisible);
    EXPECT_FALSE(tags.AccountPanelShown);
    EXPECT_FALSE(pumps[Pump].PumpAccountOK);
    EXPECT_FALSE(waiting.DebtorAuthPending);
    EXPECT_EQ(waiting.CashierAuthPump, 0);
    EXPECT_FALSE(tags.AssignPumpTag(Pump, "ACC000001001")) << "the next customer is put before the cashier again";
    EXPECT_TRUE(screen.panelVisible);
}

// All three callbacks write to one list, each with its own wording, so a test sees which was
// called and in what order. The "Used by Attendant" prefix is added here and is not part of what
// the enrolment passes.
class RecordingSink final : public TagEnrolmentSink {
public:
    void takeTag(const std::string& tag) override { heard.push_back("take " + tag); }
    void tagOfAttendant(const std::string& number) override { heard.push_back("Used by Attendant " + number); }
    void tagNotChecked(const std::string& message) override { heard.push_back(message); }
    std::vector<std::string> heard;
};

TEST_F(TagIdentificationTest, EnrolmentTakesTheTagWholeAndLogsItMasked)
{
    // Makes pump 3 the enrolment pump; a tag read at another pump is not offered to the waiting
    // window.
    settings::QemPosIniFile().write(settings::qempos::Debug::PumpNumTag, Pump);
    RecordingSink window;
    enrolment.await(EnrolmentFor::Attendant, window);
    // An already assigned tag is reported to the window but does not end the wait, which is why
    // the next read can still be taken. It also logs no pump message, as the single message
    // checked below shows.
    EXPECT_TRUE(tags.AssignPumpTag(Pump, "ATT000000001")) << "another attendant's tag still serves";
    EXPECT_EQ(window.heard, std::vector<std::string>{"Used by Attendant 1"});
    EXPECT_FALSE(tags.AssignPumpTag(Pump, "NEW000000042"));
    EXPECT_EQ(window.heard.back(), "take NEW000000042");
    EXPECT_EQ(screen.messages, std::vector<std::string>{"3:********0042"});

    enrolment.await(EnrolmentFor::Account, window);
    // This tag would normally authorise account 1001. The enrolment is served first, so the read
    // only ends the wait, and the window hears nothing new.
    EXPECT_FALSE(tags.AssignPumpTag(Pump + 1, "ACC000001001")) << "read elsewhere: the wait ends, nothing is authorised";
    EXPECT_FALSE(enrolment.waiting(EnrolmentFor::Account));
    EXPECT_EQ(window.heard.back(), "take NEW000000042");
    EXPECT_FALSE(pumps[Pump + 1].PumpDebtor);
}

TEST_F(TagIdentificationTest, TheTraceLineShowsOnlyTheTagsLastFourCharacters)
{
    settings.DebugTokheim3 = true;
    tags.AssignPumpTag(Pump, "ACC000001001");
    ASSERT_FALSE(screen.messages.empty());
    // Only the first message is compared, so others may follow it.
    EXPECT_EQ(screen.messages.front(), "3: Tag Nu : ********1001");
}

TEST_F(TagIdentificationTest, DepotTaggingLooksUpNoAccounts)
{
    settings.DepoTagging = true;
    EXPECT_FALSE(tags.AssignPumpTag(Pump, "ACC000001001"));
    // Attendants are still looked up in this mode, so the refusal above comes from skipping the
    // account tables and not from tagging being off.
    EXPECT_TRUE(tags.AssignPumpTag(Pump, "ATT000000001"));
    EXPECT_FALSE(pumps[Pump].PumpDebtor);
}

// A table that cannot be read may hold the tag: the tag is refused whatever the other tables
// say, and the till says why, in Error.Log once per pump until a tag is checked again.
TEST_F(TagIdentificationTest, ATagTableThatCannotBeReadRefusesTheTag)
{
    struct Case {
        const char* table;
        const char* tag;  // what the other tables would make of it
    };
    // Each tag shows that the remaining tables are not enough. The first is a good account's and
    // the second a good vehicle's; the third is unknown and would otherwise be reported as not on
    // the system.
    for (const Case& c : {Case{"Attend", "ACC000001001"}, Case{"DebtMast", "VEH000000001"},
                          Case{"DebtVech", "NEW000000042"}}) {
        SCOPED_TRACE(c.table);
        db::Database::fromAlias("PermData").renameTable(c.table, "Unreadable");
        const std::size_t logged = errorLogLines().size();
        // Read twice on purpose: both reads are refused, but only the first may add a line to the
        // log, hence the expected count of logged + 1.
        EXPECT_FALSE(tags.AssignPumpTag(Pump, c.tag));
        EXPECT_FALSE(tags.AssignPumpTag(Pump, c.tag));
        EXPECT_FALSE(pumps[Pump].PumpDebtor);
        EXPECT_EQ(screen.lblTag, "********" + std::string(c.tag).substr(8) + " cannot be checked");
        ASSERT_EQ(errorLogLines().size(), logged + 1);
        EXPECT_TRUE(errorLogLines().back().starts_with("Unable to Auth Tag  Pump Nu : 3 - "));
        db::Database::fromAlias("PermData").renameTable("Unreadable", c.table);
        // Besides showing recovery, this successful check lets the pump log again. Without it the
        // next table's failure would add no line and the count would not match.
        EXPECT_TRUE(tags.AssignPumpTag(Pump, "ATT000000001")) << "readable again";
    }
}

}  // namespace
}  // namespace qem::till::accounts::tags::testing
