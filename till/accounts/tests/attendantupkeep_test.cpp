/*
 * Drives the attendant upkeep against the `PermData` tables, with a scripted prompter giving the
 * user's answers. The fixture creates the debtor tables, puts three people into `Attend` and only
 * then opens the upkeep, which starts on the first of them. A test moves to a record with next()
 * or a typed number, calls an action, and checks the result on current() or by reading the
 * `Attend` row through a second table. A box that an action raises has to be queued on the
 * prompter before the call.
 */
#include "till/accounts/attendantupkeep.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "till/accounts/tests/loginstation.h"

#include <gtest/gtest.h>

namespace qem::till::accounts::testing {

using domain::staff::Right;
using domain::staff::kRightCount;

namespace {

// Spelling, spacing and the \n\r order are part of the expected text, so they follow the prompt to
// the letter.
constexpr const char* DeleteQuestion =
    "Do you wish to DELETE this Record ? \n\rPlease remember that this action is \n\rnot reversable and you could "
    "loose all \n\rthe current Data ! ";

class AttendantUpkeepTest : public LoginStation {
protected:
    AttendantUpkeepTest()
    {
        // A tag is looked for among accounts and vehicles as well as attendants, and LoginStation
        // creates no debtor tables.
        tables::CreateDebtors1();
        tables::CreateDebtors2();
        // addPerson gives each row the last number plus one, so the order of these lines fixes the
        // numbers the tests use.
        addPerson("OWNER", "boss", true, {Right::Seven, Right::Eighteen});  // 1
        addPerson("ANNA", "anna", true, {Right::One});                      // 2
        addPerson("BEN", "ben", true, {});                                  // 3
        upkeep.open();
    }

    // Reads through a table of its own, so it sees what was posted and not what the upkeep holds
    // in memory. There must be a current record, as its number is the key.
    std::string storedPassword()
    {
        db::Table attend("PermData", "Attend");
        attend.open();
        attend.findKey({db::Value::integer(upkeep.current()->number)});
        return attend.fieldByName(field::Attend::Password).asString();
    }

    AttendantUpkeep upkeep{settings, prompter, tables::password::HashCost::testingOnly()};
};

TEST_F(AttendantUpkeepTest, TheOwnerCannotBeDeleted)
{
    const auto owner = upkeep.current();
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->number, 1);
    EXPECT_FALSE(owner->editable());

    // The question comes before the refusal: even after Yes, attendant 1 stays and remains the
    // current record.
    prompter.expectYesNo(ui::MessageKind::Warning, DeleteQuestion, ui::Answer::Yes);
    prompter.expectError("You cannot Delete Attendant number 1");
    EXPECT_EQ(upkeep.deleteCurrent(), Deletion::Owner);
    EXPECT_EQ(upkeep.current()->name, "OWNER");

    ASSERT_TRUE(upkeep.next());
    EXPECT_TRUE(upkeep.current()->editable());
    prompter.expectYesNo(ui::MessageKind::Warning, DeleteQuestion, ui::Answer::Yes);
    EXPECT_EQ(upkeep.deleteCurrent(), Deletion::Deleted);
    EXPECT_EQ(upkeep.current()->name, "BEN") << "on to the next";
}

TEST_F(AttendantUpkeepTest, ANewNumberStartsWithoutRightsOrTag)
{
    // 12 leaves a gap after 3: a typed number need not follow the highest one.
    EXPECT_EQ(upkeep.enterNumber("12"), NumberEntry::Added);
    const auto added = upkeep.current();
    EXPECT_EQ(added->number, 12);
    EXPECT_EQ(added->tag, "");
    EXPECT_FALSE(added->status);
    for (int right = 1; right <= kRightCount; ++right)
        EXPECT_FALSE(added->rights.has(static_cast<Right>(right))) << right;
    // has() answers false for an unset right and for one stored as false, so only the table can
    // tell them apart.
    db::Table attend("PermData", "Attend");
    attend.open();
    attend.findKey({db::Value::integer(12)});
    EXPECT_TRUE(attend.fieldByName(field::Attend::Nineteen).isNull()) << "right 19 is left unset";
    EXPECT_FALSE(attend.fieldByName(field::Attend::Eighteen).isNull());
}

TEST_F(AttendantUpkeepTest, ANumberInUseIsEditedOnlyWhenAskedAndOnlyNumbersAreTaken)
{
    const std::string question = "Number  3  is already used.\n\rWould you like to Edit this Record ?";
    prompter.expectYesNo(ui::MessageKind::Information, question, ui::Answer::Yes);
    EXPECT_EQ(upkeep.enterNumber("3"), NumberEntry::Editing);
    EXPECT_EQ(upkeep.current()->name, "BEN");
    // Record 3 is already current, so this shows the answer to No and not a move.
    prompter.expectYesNo(ui::MessageKind::Information, question, ui::Answer::No);
    EXPECT_EQ(upkeep.enterNumber("3"), NumberEntry::Declined);
    // A trailing letter, one below the range, one above it and an empty box all bring the same
    // error.
    for (const char* text : {"3a", "0", "100000", ""}) {
        prompter.expectError("Please type an attendant number from 1 to 99999.");
        EXPECT_EQ(upkeep.enterNumber(text), NumberEntry::NotANumber) << text;
    }
}

TEST_F(AttendantUpkeepTest, NewAttendantTakesTheNumberAfterTheHighest)
{
    // Numbers 1, 2, 3 and 5: the last one's position plus one is 5, already taken.
    ASSERT_EQ(upkeep.enterNumber("5"), NumberEntry::Added);
    // The highest number in use counts, 5 + 1 = 6, so the gap at 4 is not filled.
    EXPECT_EQ(upkeep.newAttendant(), 6);
    EXPECT_EQ(upkeep.current()->number, 6);
}

TEST_F(AttendantUpkeepTest, ThePasswordIsStoredAsAHashOfWhatWasTyped)
{
    upkeep.next();
    upkeep.storePassword("Secret1");
    const std::string stored = storedPassword();
    EXPECT_TRUE(tables::password::isPasswordHash(stored));
    EXPECT_TRUE(tables::password::verifyPassword(stored, "SECRET1")) << "the log-in's case rule holds";
    EXPECT_EQ(stored.find("Secret1"), std::string::npos);

    // Comparing the whole stored text shows that the hash was neither cleared nor replaced.
    upkeep.storePassword("");
    EXPECT_EQ(storedPassword(), stored) << "an empty box keeps the password";
}

TEST_F(AttendantUpkeepTest, ATagIsStoredOnlyWhenNobodyElseHasIt)
{
    upkeep.next();  // ANNA
    // The search has to leave out the current attendant, or saving an unchanged tag would be
    // refused.
    EXPECT_TRUE(upkeep.storeTag("00A1B2C3D4E5"));
    EXPECT_TRUE(upkeep.storeTag("00A1B2C3D4E5")) << "her own tag again";
    EXPECT_EQ(upkeep.current()->tag, "00A1B2C3D4E5");

    upkeep.next();  // BEN
    struct Case {
        const char* tag;
        const char* warning;
    };
    // With the tag ANNA has just stored, these two give one holder in each of the three tables.
    addAccountTag("DEB000000001");
    addVehicleTag("VEH000000001");
    const Case cases[] = {
        {"00A1B2C3D4E5", "Tag number all ready in use. Check Attendants"},
        {"DEB000000001", "Tag number all ready in use. Check Debtors"},
        {"VEH000000001", "Tag number all ready in use. Check Vehicles"},
    };
    for (const Case& c : cases) {
        prompter.expectWarning(c.warning);
        EXPECT_FALSE(upkeep.storeTag(c.tag)) << c.tag;
        EXPECT_EQ(upkeep.current()->tag, "");
    }
    EXPECT_TRUE(upkeep.storeTag("00a1b2c3d4e5")) << "tags compare with regard to case";
    EXPECT_TRUE(upkeep.storeTag("")) << "an empty tag is always free";
}

TEST_F(AttendantUpkeepTest, FieldsAndFlagsArePostedAtOnce)
{
    upkeep.next();
    upkeep.storeText(field::Attend::AttendantSurname, "SMITH");
    // ANNA starts with right 1 alone and an active status, so both flags change here. No save call
    // follows: each store must reach the table by itself.
    upkeep.storeFlag(field::Attend::Nineteen, true);
    upkeep.storeFlag(field::Attend::Status, false);
    db::Table attend("PermData", "Attend");
    attend.open();
    attend.findKey({db::Value::integer(2)});
    EXPECT_EQ(attend.fieldByName(field::Attend::AttendantSurname).asString(), "SMITH");
    EXPECT_TRUE(attend.fieldByName(field::Attend::Nineteen).asBoolean());
    EXPECT_FALSE(attend.fieldByName(field::Attend::Status).asBoolean());
}

}  // namespace
}  // namespace qem::till::accounts::testing
