// Cash payouts: what may be paid out, what is booked, and what a refusal or a failure leaves.

#include "tables/fieldnames.h"
#include "till/shift/cash/cashpayout.h"

#include "common/settings/qemposini.h"
#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "tables/catalogue.h"
#include "till/devices/soundevents.h"
#include "till/shift/cash/cashdrop.h"
#include "till/shift/cash/tests/cashstation.h"

#include <gtest/gtest.h>

namespace qem::till::shift::cash::testing {
namespace {

using ui::MessageKind;

// Starts the payout counter at 41, so a test can tell a booked payout (42) from a refused or
// failed one (41).
class CashPayoutTest : public CashStationTest {
protected:
    // The base constructor has already copied the station and its settings, so this write lands in
    // the copy.
    CashPayoutTest() { settings::QemPosIniFile().write(settings::qempos::Main::Payout, 41); }

    // Opens the settings again on each call, to see what the payout wrote.
    static int payoutNumber() { return settings::QemPosIniFile().read(settings::qempos::Main::Payout); }
};

// The refusals come first and share one station without a reset. That works because only the last
// case books; a booking case placed earlier would lower the drawer for those after it.
TEST_F(CashPayoutTest, APayoutUpToTheCashInTheDrawerIsBookedAndAnythingElseRefused)
{
    namespace f = field::CashPay;
    const struct {
        const char* name;
        const char* typed;
        // Empty when no message is expected, as for a blank amount, which is refused silently.
        std::optional<ui::Message> box;
        std::vector<int> sounds;
        // Also serves as the sign of the outcome: any value other than the seeded 550.00 means the
        // payout was booked.
        const char* cashDrop;  // PayType row 1 after
    } cases[] = {
        {"nothing typed", "", std::nullopt, {}, "550.00"},
        {"zero", "0.00", ui::Message{MessageKind::Information, "Please enter an amount above 0."}, {}, "550.00"},
        {"negative", "-10", ui::Message{MessageKind::Information, "Please enter an amount above 0."}, {}, "550.00"},
        {"not a number", "ten", ui::Message{MessageKind::Error, "'ten' is not a valid floating point value"}, {},
         "550.00"},
        {"one cent more than the drawer", "1500.01", ui::Message{MessageKind::Information, CashPayout::NotEnoughMoney},
         {devices::DoBadScan, devices::DoBadScan}, "550.00"},
        {"all the drawer holds", "1500.00", std::nullopt, {}, "2050.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sounds.clear();
        if (c.box)
            prompter.expect(*c.box, ui::Answer::Ok);
        CashPayout payout(services, view);
        const bool booked = payout.BitBtn2Click("BREAD ROLLS FOR THE KITCHEN", 1, c.typed);
        prompter.verify();
        EXPECT_EQ(booked, std::string(c.cashDrop) != "550.00");
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(payTypeMoney(1).drop, money(c.cashDrop));
        EXPECT_EQ(tableRows("TempData", "CashPay").size(), booked ? 1u : 0u);
        EXPECT_EQ(payoutNumber(), booked ? 42 : 41);
    }

    db::Table cashPay("TempData", "CashPay");
    cashPay.open();
    // The row's Number is 1 although the counter in the settings went from 41 to 42, so the two
    // are separate numbers.
    EXPECT_EQ(cashPay.fieldByName(f::Number).asInteger(), 1);
    EXPECT_EQ(cashPay.fieldByName(f::Till).asString(), "FC  1 - A");
    // The description typed above is expected back cut to its first 20 characters, the trailing
    // space included.
    EXPECT_EQ(cashPay.fieldByName(f::Description).asString(), "BREAD ROLLS FOR THE ");
    // The type comes from the index 1 passed to BitBtn2Click.
    EXPECT_EQ(cashPay.fieldByName(f::Type).asString(), "Expenses");
    EXPECT_EQ(cashPay.fieldByName(f::Cashier).asString(), "MANAGER");
    EXPECT_EQ(cashPay.fieldByName(f::Date).asString(), "2026-03-01");
    EXPECT_EQ(cashPay.fieldByName(f::Time).asString(), "14:05:09");
    EXPECT_EQ(db::moneyOf(cashPay.fieldByName(f::Amount)), money("1500.00"));
}

// Drops and payouts both take from the cash row, so each opening sees what the others left.
TEST_F(CashPayoutTest, EachPayoutIsCheckedAgainstTheDrawerAfterEarlierDropsAndPayouts)
{
    setModes(false, false);
    prompter.expectInput({"Please Supply Ref/Bag Number", "Number : ", ""}, "B1");
    // Takes the drawer from 1500.00 to 1300.00. The payout of 100.00 then leaves 1200.00.
    CashDrop(services, view).book("200.00");

    CashPayout first(services, view);
    EXPECT_EQ(first.cashInDrawer(), money("1300.00"));
    EXPECT_TRUE(first.BitBtn2Click("MILK", 0, "100.00"));

    CashPayout second(services, view);
    EXPECT_EQ(second.cashInDrawer(), money("1200.00"));
    prompter.expectInformation(CashPayout::NotEnoughMoney);
    EXPECT_FALSE(second.BitBtn2Click("MILK", 0, "1200.01"));
    // The same object takes the exact remainder after its refusal, so a refused amount does not
    // use up the window.
    EXPECT_TRUE(second.BitBtn2Click("MILK", 0, "1200.00"));

    // Nothing is left for a cash drop.
    CashDrop drop(services, view);
    prompter.expectInformation(CashDrop::NotEnoughForDrop);
    EXPECT_FALSE(drop.book("0.01").stopsDropWarning);
    prompter.verify();
    // 550.00 + 200.00 + 100.00 + 1200.00. The whole sum is booked to cash and the voucher row
    // stays at zero, though its 50.00 counted towards the drawer.
    EXPECT_EQ(payTypeMoney(1).drop, money("2050.00"));
    EXPECT_EQ(payTypeMoney(7).drop, text::Currency{});
}

TEST_F(CashPayoutTest, AFailedAppendBooksNothingOpensNoDrawerAndKeepsThePayoutNumber)
{
    settings::QemPosIniFile till;
    // Sets up a printer type and a cash drawer on slot 4, so that the empty spooler at the end is
    // not just due to a drawer that was switched off.
    till.write(settings::qempos::Printers::PType4, "Epson TM - U 200");
    till.write(settings::qempos::Printers::CDrawer4, true);
    db::Database::fromAlias("TempData").deleteTable("CashPay");
    // Taken after the table is deleted and before the attempt, so any difference would come from
    // the payout itself.
    const auto before = tableRows("TempData", "PayType");

    CashPayout payout(services, view);
    EXPECT_THROW(payout.BitBtn2Click("MILK", 0, "100.00"), db::NoSuchTable);

    EXPECT_EQ(tableRows("TempData", "PayType"), before);
    EXPECT_EQ(payoutNumber(), 41);
    EXPECT_TRUE(spooler.jobs().empty());
}

}  // namespace
}  // namespace qem::till::shift::cash::testing
