/*
 * Checks the back office login against a copy of the demo station, made afresh in SetUp, so a test
 * may change its people. CheckBackOfficeLogin takes a name and a password and answers with a
 * LoginOutcome: whether the person is in, the message to show, and whether the name box is to be
 * emptied. Refusals fall into two kinds, wrong credentials and missing permission, which the tests
 * tell apart by those fields.
 */
#include "backoffice/core/login.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/demo/demostationcopy.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <string>

namespace qem::backoffice::core {
namespace {

// On the demo station MANAGER holds every right and JOHN, an attendant, lacks right Seven; both
// have the password "demo".
class BackOfficeLogin : public testing::station::StationTest {
protected:
    void SetUp() override { testing::demo::copyDemoStation(station.root(), "demo"); }

    // Switches a person off by setting Status to false in the Attend table. The row is posted and
    // the table closed before the login reads it.
    static void disable(std::string_view name)
    {
        db::Table attend("PermData", "Attend");
        attend.open();
        ASSERT_TRUE(attend.locate(field::Attend::AttendantName, {std::string(name)}));
        attend.edit();
        attend.fieldByName(field::Attend::Status).setAsBoolean(false);
        attend.post();
        attend.close();
    }
};

TEST_F(BackOfficeLogin, OnlyAnEnabledPersonWithRightSevenAndTheRightPasswordGetsIn)
{
    enum class Result { In, Wrong, NoRights };
    const struct {
        std::string name, password;
        Result result;
    } cases[] = {
        {"MANAGER", "demo", Result::In},
        {"MANAGER", "DEMO", Result::In},  // passwords compare without regard to case
        {"MANAGER", "other", Result::Wrong},
        {"manager", "demo", Result::Wrong},  // names compare exactly
        {"NOBODY", "demo", Result::Wrong},
        {"", "demo", Result::Wrong},
        {"JOHN", "demo", Result::NoRights},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + "/" + c.password);
        const LoginOutcome outcome = CheckBackOfficeLogin(c.name, c.password);
        EXPECT_EQ(outcome.loggedIn, c.result == Result::In);
        // A wrong name or password leaves the typed name standing for another try; a person
        // without the right has it cleared.
        EXPECT_EQ(outcome.clearUserName, c.result == Result::NoRights);
        if (c.result == Result::Wrong) {
            EXPECT_EQ(outcome.message, "Your username or Password is wrong.\n\rPlease try Again !");
            EXPECT_TRUE(outcome.confirmation);
        }
        if (c.result == Result::NoRights) {
            // A result of 0 from rfind at position 0 means the message starts with this text; what
            // follows is left open.
            EXPECT_EQ(outcome.message.rfind("Warning ! You do not have the necessary\n\r", 0), 0u);
        }
    }
}

TEST_F(BackOfficeLogin, ADisabledPersonIsRefusedEvenWithEveryRight)
{
    disable("MANAGER");
    const LoginOutcome outcome = CheckBackOfficeLogin("MANAGER", "demo");
    EXPECT_FALSE(outcome.loggedIn);
    // The password was correct, so the refusal clears the name just as a missing right does.
    EXPECT_TRUE(outcome.clearUserName);
}

}  // namespace
}  // namespace qem::backoffice::core
