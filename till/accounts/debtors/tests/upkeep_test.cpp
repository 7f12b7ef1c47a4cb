// Accounts, vehicles and their tags kept at the till: TagInUse's order, and the debtor window's
// adding, editing, deleting and moving, with the tags it takes from the enrolment at the pump.

#include "till/accounts/debtors/debtorupkeep.h"
#include "till/accounts/tagenrolment.h"
#include "till/accounts/taginuse.h"

#include "domain/accounts/debtoraccount.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/dateformat.h"
#include "platform/ui/messagetext.h"
#include "tables/fieldnames.h"
#include "testing/demo/demoaccounts.h"
#include "till/accounts/debtors/tests/accountstation.h"
#include "till/core/tillsettingsfile.h"

#include <gtest/gtest.h>

namespace qem::till::accounts::debtors::testing {
namespace {

using core::sale::testing::money;
namespace dm = field::DebtMast;
namespace dv = field::DebtVech;

constexpr const char* JohnsTag = "000000000012";  // the demo attendant JOHN's

// Reads the tag from the table and not from the window's copy, so tests can tell what was really
// stored. The key must have the table's key type: a number such as 1001.0 for DebtMast, a
// registration text for DebtVech. A missing row is reported with EXPECT because gtest's ASSERT
// cannot be used in a function that returns a value.
std::string tagOf(const char* table, const db::Value& key, db::FieldName tagField)
{
    db::Table rows("PermData", table);
    rows.open();
    EXPECT_TRUE(rows.findKey({key}));
    return rows.fieldByName(tagField).asString();
}

using TagTest = AccountStation;

TEST_F(TagTest, TagInUseLooksAtAttendantsThenAccountsThenVehiclesAndWarnsOnceAtTheFirst)
{
    // Two tags are given out twice to show the order. JOHN's is also on account 1001 and is
    // reported as an attendant's; 0000000A0002 is on account 1002 and on a vehicle and is reported
    // as a debtor's. Only 0000000B0003 is on a vehicle alone.
    setTag("DebtMast", 1001.0, dm::TagNumber, JohnsTag);
    setTag("DebtMast", 1002.0, dm::TagNumber, "0000000A0002");
    setTag("DebtVech", "GF100NW", dv::TagNumber, "0000000A0002");
    setTag("DebtVech", "RT002GP", dv::TagNumber, "0000000B0003");
    const struct {
        const char* tag;
        const char* warning;
    } cases[] = {
        {JohnsTag, "Tag number all ready in use. Check Attendants"},
        {"0000000A0002", "Tag number all ready in use. Check Debtors"},
        {"0000000B0003", "Tag number all ready in use. Check Vehicles"},
    };
    for (const auto& c : cases) {
        prompter.expectWarning(c.warning);
        EXPECT_TRUE(accounts::TagInUse(c.tag, prompts)) << c.tag;
    }
    // The same tag with a small b is not found, although the capital B one was found just above.
    EXPECT_FALSE(accounts::TagInUse("0000000b0003", prompts));  // tags keep their case
    EXPECT_FALSE(accounts::TagInUse("", prompts));
    EXPECT_EQ(accounts::attendantOfTag(JohnsTag).attendantNo, "2");
    // attendantOfTag looks at attendants alone, so a tag held by an account gives no attendant
    // number.
    EXPECT_FALSE(accounts::attendantOfTag("0000000A0002").attendantNo);
}

// The members are built in the order they stand in, and the tests depend on it: depot tagging is
// switched on first, then the enrolment exists, and only then is the window built on both.
class UpkeepTest : public AccountStation {
protected:
    // The body runs once all members are built, so every test starts with the window activated and
    // account 1001 showing.
    UpkeepTest()
    {
        settings.TaggingEnabled = true;
        upkeep.FormActivate();
    }
    // Lines up the reply to the next yes/no question. Most questions here are of the Information
    // kind; deleting asks with Warning and passes its own.
    void answer(const std::string& question, ui::Answer answer, ui::MessageKind kind = ui::MessageKind::Information)
    {
        prompter.expectYesNo(kind, question, answer);
    }
    // The number stands between two spaces on each side, and the question has to match to the
    // character.
    static std::string alreadyUsed(const std::string& number)
    {
        return ui::joinLines({"Number  " + number + "  is already used.", "Would you like to Edit this Record ?"});
    }

    // Pumps authorise by depot tags until the window opens.
    struct DepotTaggingOn {
        // The flag must be on before the window is built; otherwise the test could not tell that
        // the window turns it off and later back on.
        explicit DepotTaggingOn(core::settings::TillSettings& settings) { settings.DepoTagging = true; }
    } depotTagging{settings};
    // Declared before upkeep, which is built from it, so it is also destroyed after it.
    accounts::TagEnrolment enrolment{settings};
    DebtorUpkeep upkeep{desk, enrolment};
};

TEST_F(UpkeepTest, TheWindowShowsTheFirstAccountItsFirstVehicleAndHoldsDepotTagging)
{
    EXPECT_FALSE(settings.DepoTagging);
    EXPECT_EQ(upkeep.accountNumberText(), "1001");
    ASSERT_TRUE(upkeep.vehicle());
    EXPECT_EQ(upkeep.vehicle()->VechReg, "CA 123-456");
    writeSetting("Company", "Period", "3");
    EXPECT_EQ(DebtorUpkeep::caption(), "Add/Delete/Update Debtors Period :- 3");
    {
        // This second window is built and closed without FormActivate. Once it has gone the flag
        // is on again, though the fixture's own window still exists.
        DebtorUpkeep second(desk, enrolment);
    }
    EXPECT_TRUE(settings.DepoTagging);
}

TEST_F(UpkeepTest, AccountsAndVehiclesMoveBothWaysAndSoundAtTheEnds)
{
    // The first account has nothing before it, so the move returns false and the account stays.
    EXPECT_FALSE(upkeep.moveAccount(-1));
    EXPECT_TRUE(upkeep.moveAccount(1));
    EXPECT_EQ(upkeep.accountNumberText(), "1002");
    // Moving to another account also brings up that account's first vehicle.
    EXPECT_EQ(upkeep.vehicle()->VechReg, "GF100NW");
    EXPECT_TRUE(upkeep.moveAccount(1));
    EXPECT_TRUE(upkeep.moveAccount(1));
    EXPECT_EQ(upkeep.accountNumberText(), "1004");
    EXPECT_FALSE(upkeep.moveAccount(1));
    EXPECT_TRUE(upkeep.moveAccount(-1));
    EXPECT_EQ(upkeep.accountNumberText(), "1003");

    // Two steps back from 1003 lead to 1001, whose vehicles are CA 123-456, RT001GP and RT002GP in
    // that order.
    upkeep.moveAccount(-1);
    upkeep.moveAccount(-1);
    EXPECT_TRUE(upkeep.moveVehicle(1));
    EXPECT_TRUE(upkeep.moveVehicle(1));
    EXPECT_EQ(upkeep.vehicle()->VechReg, "RT002GP");
    EXPECT_FALSE(upkeep.moveVehicle(1));
    EXPECT_TRUE(upkeep.moveVehicle(-1));
    EXPECT_EQ(upkeep.vehicle()->VechReg, "RT001GP");
    // Three moves were refused, one before the first account, one after the last and one after the
    // last vehicle, and each made one error sound.
    EXPECT_EQ(devices.sounds, (std::vector<int>{devices::DoError, devices::DoError, devices::DoError}));
}

TEST_F(UpkeepTest, AnExistingNumberIsEditedOnlyWhenAskedAndKeepsItsOpeningAndStanding)
{
    // Answering No leaves the window on the account it had, 1001.
    answer(alreadyUsed("1003"), ui::Answer::No);
    EXPECT_EQ(upkeep.edDebNumEnter("1003"), DebtorUpkeep::Entry::Unchanged);
    EXPECT_EQ(upkeep.accountNumberText(), "1001");
    answer(alreadyUsed("1003"), ui::Answer::Yes);
    EXPECT_EQ(upkeep.edDebNumEnter("1003"), DebtorUpkeep::Entry::Editing);
    EXPECT_EQ(upkeep.accountNumberText(), "1003");
    // The record keeps its disabled state and its old opening date; editing does not treat it as a
    // new account.
    EXPECT_EQ(upkeep.account()->Disable, true);
    EXPECT_EQ(upkeep.account()->OpenDate, "2023/05/02");

    // A number not on file is added without a question. The account is written at once, enabled,
    // with today as its opening date and no vehicle.
    EXPECT_EQ(upkeep.edDebNumEnter("2001"), DebtorUpkeep::Entry::Added);
    const auto added = domain::accounts::findDebtorAccount(2001);
    ASSERT_TRUE(added);
    EXPECT_FALSE(added->Disable);
    EXPECT_EQ(upkeep.account()->OpenDate, text::dateToStr(clock.now()));
    EXPECT_FALSE(upkeep.vehicle());

    prompter.expectError(DebtorUpkeep::NumbersOnlyMessage);
    EXPECT_EQ(upkeep.edDebNumEnter("20A1"), DebtorUpkeep::Entry::Refused);
}

TEST_F(UpkeepTest, FieldsPostTheirRecordButNeverItsTag)
{
    // The caller's function changes the row and postAccount stores it, except for the tag. Tags go
    // through postDebtorTag and postVehicleTag, which check that they are free.
    ASSERT_TRUE(upkeep.postAccount([](row::DebtMast& d) {
        d.AccLimit = money("60000.00");
        d.Pcode = "123456";
        d.TagNumber = JohnsTag;
    }));
    const auto account = domain::accounts::findDebtorAccount(1001);
    EXPECT_EQ(account->AccLimit, money("60000.00"));
    EXPECT_EQ(account->TagNumber, "");
    ASSERT_TRUE(upkeep.postVehicle([](row::DebtVech& v) {
        v.Driver = "K MOTAUNG";
        v.TagNumber = JohnsTag;
    }));
    EXPECT_EQ(tagOf("DebtVech", "CA 123-456", dv::TagNumber), "");
}

TEST_F(UpkeepTest, APostedFieldKeepsTheBalanceBookedSinceTheAccountWasShown)
{
    {
        // Stands in for a sale booked elsewhere: the balance changes in the table while the window
        // still holds the row it read earlier. The inner block closes this table before the window
        // posts.
        db::Table debtors("PermData", "DebtMast");
        debtors.open();
        ASSERT_TRUE(debtors.findKey({1001.0}));
        debtors.edit();
        debtors.fieldByName(dm::RunningTotal).setAsMoney({12345000});
        debtors.post();
    }
    ASSERT_TRUE(upkeep.postAccount([](row::DebtMast& d) { d.AccName = "DEMO HAULAGE CC"; }));
    db::Table debtors("PermData", "DebtMast");
    debtors.open();
    ASSERT_TRUE(debtors.findKey({1001.0}));
    EXPECT_EQ(debtors.fieldByName(dm::AccName).asString(), "DEMO HAULAGE CC");
    // Had the window written back its whole old row, the new balance would be lost; only the
    // changed name may reach the table.
    EXPECT_EQ(debtors.fieldByName(dm::RunningTotal).asMoney(), (db::MoneyUnits{12345000}));
}

TEST_F(UpkeepTest, ARegistrationOnAnotherAccountCannotBeAddedHere)
{
    prompter.expectError(DebtorUpkeep::OtherAccountMessage);
    // QC7GP belongs to another account, so it is refused outright, with no offer to edit it.
    EXPECT_EQ(upkeep.edRegistrationEnter("QC7GP"), DebtorUpkeep::Entry::Refused);
    EXPECT_EQ(upkeep.edRegistrationEnter("RT003GP"), DebtorUpkeep::Entry::Added);
    db::Table vehicle("PermData", "DebtVech");
    vehicle.open();
    ASSERT_TRUE(vehicle.findKey({"RT003GP"}));
    // A new vehicle takes both number and name from the account on show.
    EXPECT_EQ(vehicle.fieldByName(dv::AccNum).asFloat(), 1001);
    EXPECT_EQ(vehicle.fieldByName(dv::AccName).asString(), "DEMO HAULAGE");
    answer(alreadyUsed("RT001GP"), ui::Answer::Yes);
    EXPECT_EQ(upkeep.edRegistrationEnter("RT001GP"), DebtorUpkeep::Entry::Editing);
}

TEST_F(UpkeepTest, DeletingAnAccountKeepsItsVehiclesAndShowsTheNext)
{
    // The text is compared whole, with its "\n\r" breaks and the space at its end.
    answer("Do you wish to DELETE this Record ? \n\rPlease remember that this action is \n\rnot reversable and you "
           "could loose all \n\rthe current Data ! ",
           ui::Answer::Yes, ui::MessageKind::Warning);
    EXPECT_TRUE(upkeep.deleteAccount());
    EXPECT_FALSE(domain::accounts::findDebtorAccount(1001));
    EXPECT_EQ(upkeep.accountNumberText(), "1002");
    // All six vehicles are still in the table, those of the deleted account 1001 among them.
    EXPECT_EQ(rowCount("PermData", "DebtVech"), 6);
}

TEST_F(UpkeepTest, ATagReadAtThePumpIsStoredOnlyWhenFreeAndOnlyWhenPosted)
{
    // The pump number is written after the window was activated, and readDebtorTag still uses it.
    core::tillSettingsFile().write(settings::qempos::Debug::PumpNumTag, 3);
    upkeep.readDebtorTag();
    EXPECT_EQ(upkeep.lblMessage(), "Reading tag on pump :  3") << "the enrolment pump as set when read";
    enrolment.offer(3, "0000000D0005");
    EXPECT_EQ(upkeep.lblMessage(), "0000000D0005");
    EXPECT_EQ(upkeep.accountTagField, "0000000D0005");
    // The offered tag is so far only in the label and the field; the table gets it from
    // postDebtorTag after a Yes.
    EXPECT_EQ(tagOf("DebtMast", 1001.0, dm::TagNumber), "");
    answer(DebtorUpkeep::UpdateDebtorQuestion, ui::Answer::Yes);
    EXPECT_TRUE(upkeep.postDebtorTag());
    EXPECT_EQ(upkeep.lblMessage(), "Number assigned to This Debtor");
    EXPECT_EQ(tagOf("DebtMast", 1001.0, dm::TagNumber), "0000000D0005");

    // The same tag for the vehicle is refused with the warning; a typed one that is free is stored.
    upkeep.vehicleTagField = "0000000D0005";
    answer(DebtorUpkeep::UpdateVehicleQuestion, ui::Answer::Yes);
    // Account 1001 now holds this tag, so the vehicle cannot have it, even though the vehicle
    // belongs to that same account. The check comes after the Yes.
    prompter.expectWarning("Tag number all ready in use. Check Debtors");
    EXPECT_FALSE(upkeep.postVehicleTag());
    EXPECT_EQ(upkeep.lblMessage1(), "Number assigned to Another Debtor");
    upkeep.vehicleTagField = "0000000E0006";
    answer(DebtorUpkeep::UpdateVehicleQuestion, ui::Answer::Yes);
    EXPECT_TRUE(upkeep.postVehicleTag());
    EXPECT_EQ(tagOf("DebtVech", "CA 123-456", dv::TagNumber), "0000000E0006");
    EXPECT_EQ(upkeep.lblMessage1(), "Number assigned to This vechile");

    // An attendant's tag read for an account is shown as such and never stored.
    upkeep.readDebtorTag();
    enrolment.offer(3, JohnsTag);
    EXPECT_EQ(upkeep.lblMessage(), DebtorUpkeep::AttendantsTag);
    // The field keeps the tag read before, so a later post could not store the attendant's.
    EXPECT_EQ(upkeep.accountTagField, "0000000D0005");
}

TEST_F(UpkeepTest, AVehicleTagNeedsAVehicle)
{
    // An account just added has no vehicle. The post is then refused before the update question,
    // so no answer is lined up.
    ASSERT_EQ(upkeep.edDebNumEnter("2001"), DebtorUpkeep::Entry::Added);
    prompter.expectError(DebtorUpkeep::ChooseVehicleMessage);
    EXPECT_FALSE(upkeep.postVehicleTag());
}

}  // namespace
}  // namespace qem::till::accounts::debtors::testing
