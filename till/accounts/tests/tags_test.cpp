// Tags at the till: the in-use check, the enrolment of a tag read at a pump and the cashier's
// authorisation of an account waiting at a pump.

#include "till/accounts/cashierauth.h"
#include "till/accounts/tagenrolment.h"
#include "till/accounts/taginuse.h"

#include "common/settings/qemposini.h"
#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "till/accounts/tests/loginstation.h"

#include <gtest/gtest.h>

namespace qem::till::accounts::testing {
namespace {

// Attendant 2 and account 500 carry the same tag here, so a test can see which holder is found
// first and what is found once the attendant is left out.
class TagsTest : public LoginStation {
protected:
    TagsTest()
    {
        tables::CreateDebtors1();
        tables::CreateDebtors2();
        addPerson("OWNER", "boss", true, {});
        addPerson("ANNA", "anna", true, {});
        // ANNA is number 2 because she is added second to an empty table. Her row must exist
        // before the tag is set.
        setAttendantTag(2, "ATT000000002");
        addAccountTag("ATT000000002");
    }

    static void setAttendantTag(int attendant, const char* tag)
    {
        db::Table rows("PermData", "Attend");
        rows.open();
        // edit() works on the row this finds, so the attendant number passed in must exist.
        rows.findKey({db::Value::integer(attendant)});
        rows.edit();
        rows.fieldByName(field::Attend::TagNumber).setAsString(tag);
        rows.post();
    }
};

TEST_F(TagsTest, TheFirstHolderIsTheOneWarnedOf)
{
    prompter.expectWarning("Tag number all ready in use. Check Attendants");
    EXPECT_TRUE(TagInUse("ATT000000002", prompter)) << "on an attendant and an account: the attendant";
    prompter.expectWarning("Tag number all ready in use. Check Debtors");
    // The 2 leaves ANNA's own row out of the search, which then goes on to the accounts and still
    // finds a holder.
    EXPECT_TRUE(TagInUse("ATT000000002", prompter, 2)) << "ANNA's own tag is still an account's";
    EXPECT_FALSE(TagInUse("", prompter));
    EXPECT_FALSE(TagInUse("FREE00000000", prompter));
    EXPECT_EQ(attendantOfTag("ATT000000002").attendantNo, "2");
    EXPECT_FALSE(attendantOfTag("FREE00000000").attendantNo);
}

// A table that cannot be read may hold the tag: it is refused, never taken as free.
TEST_F(TagsTest, ATagTableThatCannotBeReadRefusesTheTag)
{
    // Once `DebtVech` is gone, the other two tables can still be read and do not hold the tag, yet
    // that is not enough to call it free. The tables stay deleted, so later rounds run with more
    // than one missing.
    for (const char* table : {"DebtVech", "DebtMast", "Attend"}) {
        db::Database::fromAlias("PermData").deleteTable(table);
        prompter.expectWarning(std::string(TagNotChecked));
        EXPECT_TRUE(TagInUse("FREE00000000", prompter)) << table;
    }
    // Tells an empty attendantNo that means "nobody has it" from one that means "could not look".
    EXPECT_FALSE(attendantOfTag("FREE00000000").checked);
}

// Turns each callback into one line, in the order of arrival, so a test can compare the whole
// sequence and also see that nothing came.
class RecordingSink final : public TagEnrolmentSink {
public:
    void takeTag(const std::string& tag) override { heard.push_back("take " + tag); }
    void tagOfAttendant(const std::string& number) override { heard.push_back("Used by Attendant " + number); }
    void tagNotChecked(const std::string& message) override { heard.push_back(message); }
    std::vector<std::string> heard;
};

class Enrolment : public TagsTest {
protected:
    // `enrolment` has already been built when this body runs, so the pump number has to be read
    // from the settings file later than in its constructor.
    Enrolment() { settings::QemPosIniFile().write(settings::qempos::Debug::PumpNumTag, 4); }

    TagEnrolment enrolment{settings};
    RecordingSink window;
};

TEST_F(Enrolment, TheAttendantWindowTakesTheFirstFreeTagReadAtTheEnrolmentPump)
{
    // await() switches this off and end() puts it back, so it starts as true to make both steps
    // visible.
    settings.DepoTagging = true;
    enrolment.await(EnrolmentFor::Attendant, window);
    EXPECT_EQ(enrolment.TagReaderPump(), 4);
    EXPECT_FALSE(settings.DepoTagging) << "no pump is authorised by a depot tag meanwhile";

    EXPECT_FALSE(enrolment.offer(3, "NEW000000001").taken) << "another pump's tag is not for the window";
    EXPECT_FALSE(enrolment.offer(4, "ATT000000002").taken);
    EXPECT_TRUE(enrolment.waiting(EnrolmentFor::Attendant)) << "an attendant's tag leaves it waiting";
    EXPECT_TRUE(enrolment.offer(4, "NEW000000001").taken);
    EXPECT_FALSE(enrolment.waiting(EnrolmentFor::Attendant));
    // Three offers leave two lines: the tag from pump 3 was passed over without a word to the
    // window.
    EXPECT_EQ(window.heard, (std::vector<std::string>{"Used by Attendant 2", "take NEW000000001"}));

    enrolment.end();
    EXPECT_TRUE(settings.DepoTagging);
}

TEST_F(Enrolment, AnAccountWaitEndsAtTheNextTagReadAnywhere)
{
    settings.TaggingEnabled = true;
    enrolment.await(EnrolmentFor::Account, window);
    // Pump 2 is not the enrolment pump 4, yet the offer uses up the wait. The attendant window
    // differs: it goes on waiting until a free tag is read at its own pump.
    const EnrolmentOffer offer = enrolment.offer(2, "NEW000000001");
    EXPECT_TRUE(offer.authorisesNothing);
    EXPECT_FALSE(enrolment.waiting(EnrolmentFor::Account));
    EXPECT_TRUE(window.heard.empty()) << "a tag from another pump is not taken";

    enrolment.await(EnrolmentFor::Vehicle, window);
    enrolment.offer(4, "ATT000000002");
    EXPECT_EQ(window.heard, std::vector<std::string>{"Used by Attendant 2"});
}

TEST_F(Enrolment, ATagWhoseHolderCannotBeLookedUpIsTakenByNoWindow)
{
    settings.TaggingEnabled = true;
    db::Database::fromAlias("PermData").deleteTable("Attend");
    enrolment.await(EnrolmentFor::Attendant, window);
    EXPECT_FALSE(enrolment.offer(4, "NEW000000001").taken);
    EXPECT_TRUE(enrolment.waiting(EnrolmentFor::Attendant)) << "the window keeps waiting";

    // The attendant window is still waiting, so two waits are open and the second tag reaches
    // both. That is why `window` hears the message twice and `debtors` once.
    RecordingSink debtors;
    enrolment.await(EnrolmentFor::Account, debtors);
    enrolment.offer(4, "NEW000000002");
    EXPECT_EQ(window.heard, std::vector<std::string>(2, std::string(TagNotChecked))) << "still waiting";
    EXPECT_EQ(debtors.heard, std::vector<std::string>{std::string(TagNotChecked)});
}

TEST_F(Enrolment, WithoutAccountTaggingAnAccountWaitTakesNothing)
{
    enrolment.await(EnrolmentFor::Account, window);
    // TaggingEnabled is not set in this test, so even a free tag at the right pump is not claimed
    // by the wait.
    EXPECT_FALSE(enrolment.offer(4, "NEW000000001").authorisesNothing);
    EXPECT_TRUE(window.heard.empty());
}

// `target` ties the pump states, the sale and the waiting mark together, and AuthoriseDebtor()
// changes these members through it. They are declared before it because it is built from them.
class CashierAuthorisation : public TagsTest {
protected:
    CashierAuthorisation()
    {
        sale.AccNum = "500";
        sale.AccName = "ALPHA TRANSPORT";
        sale.VechNum = "CA 123";
    }

    forecourt::PumpStates pumps{};
    forecourt::posting::CurrentPumpSale sale;
    DebtorAuthorisation waiting;
    int repaints = 0;
    CashierAuthTarget target{pumps, sale, waiting, [this] { ++repaints; }};
};

TEST_F(CashierAuthorisation, TheCashiersAttendantServesTheWaitingPump)
{
    // The number of the pump waiting for the cashier; 0 means none.
    waiting.CashierAuthPump = 6;
    const WaitingAccount shown = takeWaitingAccount(sale);
    EXPECT_EQ(shown.AccName, "ALPHA TRANSPORT");
    EXPECT_EQ(sale.AccName, "") << "taken out of the sale";

    EXPECT_TRUE(AuthoriseDebtor("A VERY LONG ATTENDANT NAME", target));
    EXPECT_EQ(sale.Attendant, "A VERY LONG ATTENDANT NAME");
    // The name has 26 characters: the pump state keeps the first 20, while the sale and the pump
    // file hold it whole.
    EXPECT_EQ(pumps[6].PumpAttendant, "A VERY LONG ATTENDAN");
    EXPECT_TRUE(pumps[6].PumpCashierAuth);
    EXPECT_EQ(domain::pumpfile::PumpFile(6).read(domain::pumpfile::pumpkeys::Attendant), "A VERY LONG ATTENDANT NAME");
    // Cleared after use, so a further call finds no pump waiting.
    EXPECT_EQ(waiting.CashierAuthPump, 0);
    EXPECT_EQ(repaints, 1);
}

TEST_F(CashierAuthorisation, WithNoPumpWaitingNothingChanges)
{
    // No pump was marked as waiting, so the call has to return before it touches the sale, a pump
    // or the screen.
    EXPECT_FALSE(AuthoriseDebtor("ANNA", target));
    EXPECT_EQ(sale.Attendant, "");
    for (const auto& pump : pumps)
        EXPECT_FALSE(pump.PumpCashierAuth);
    EXPECT_EQ(repaints, 0);
}

}  // namespace
}  // namespace qem::till::accounts::testing
