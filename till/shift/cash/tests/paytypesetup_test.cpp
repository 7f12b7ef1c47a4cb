// The configured pay types: fixed rows, the limit of fifteen, and numbers kept unique and in 1 to 15.

#include "tables/fieldnames.h"
#include "till/shift/cash/paytypesetup.h"

#include "platform/db/table.h"
#include "till/shift/cash/tests/cashstation.h"

#include <gtest/gtest.h>

namespace qem::till::shift::cash::testing {
namespace {

// Each test gets its own station, whose six fixed pay types are already configured, so site rows
// start at number 7.
class PayTypeSetupTest : public CashStationTest {
protected:
    // Site pay types numbered as given, after the six fixed ones.
    void addSiteRows(std::initializer_list<int> numbers)
    {
        db::Table payType("ConfigData", "PayType");
        payType.open();
        for (const int number : numbers) {
            payType.append();
            // Only the number and description are set, straight in the table, so these rows skip
            // the checks that post() makes.
            payType.fieldByName(field::PayType::Number).setAsInteger(number);
            payType.fieldByName(field::PayType::Description).setAsString("Site " + std::to_string(number));
            payType.post();
        }
    }

    PayTypeSetup setup{prompter};
};

TEST_F(PayTypeSetupTest, NewPayTypeAddsTheFifteenthRowAndRefusesASixteenth)
{
    addSiteRows({7, 8, 9, 10, 11, 12, 13, 14});
    // Six fixed rows and eight site rows make 14, one below the limit.
    ASSERT_EQ(setup.rows().size(), 14u);

    EXPECT_EQ(setup.BitBtn3Click(), 15);
    const auto rows = setup.rows();
    ASSERT_EQ(rows.size(), 15u);
    // A new row has just its number and one flag filled in: "False" for the third field, with the
    // description and the last flag blank.
    EXPECT_EQ(rows.back(), (ConfiguredPayType{"15", "", "False", ""}));

    // The refusal has to be scripted first, because the error is raised inside the click. The row
    // count after it shows that nothing was added.
    prompter.expectError(PayTypeSetup::TooMany);
    EXPECT_EQ(setup.BitBtn3Click(), std::nullopt);
    EXPECT_EQ(setup.rows().size(), 15u);
}

TEST_F(PayTypeSetupTest, ANewRowTakesTheLowestFreeNumber)
{
    addSiteRows({7, 9});
    // Numbers 1 to 7 and 9 are taken, so the gap at 8 is filled before 10. The rows come back in
    // number order, which puts the new one at index 7, between 7 and 9.
    EXPECT_EQ(setup.BitBtn3Click(), 8);
    EXPECT_EQ(setup.rows()[7].number, "8");
}

TEST_F(PayTypeSetupTest, FixedRowsTakeOnlyTheirCashFlag)
{
    const ConfiguredPayType cheque = setup.rows()[2];
    ASSERT_EQ(cheque, (ConfiguredPayType{"3", "Cheque", "False", "False"}));

    // All four fields are sent changed and the post succeeds, yet only the third is kept; number
    // 9, "Voucher" and the last flag are dropped without an error.
    EXPECT_TRUE(setup.post(3, {"9", "Voucher", "True", "True"}));
    EXPECT_EQ(setup.rows()[2], (ConfiguredPayType{"3", "Cheque", "True", "False"}));
    EXPECT_FALSE(PayTypeSetup::editable(6));
    EXPECT_TRUE(PayTypeSetup::editable(7));
}

TEST_F(PayTypeSetupTest, SiteRowsAreWrittenWholeAndANumberInUseOrOutsideOneToFifteenIsRefused)
{
    addSiteRows({7, 8});
    // A row that keeps its own number does not count as a duplicate of itself.
    EXPECT_TRUE(setup.post(7, {"7", "Voucher", "True", "False"}));
    EXPECT_EQ(setup.rows()[6], (ConfiguredPayType{"7", "Voucher", "True", "False"}));

    // Every refusal below must leave this snapshot unchanged, so a post with one bad number writes
    // none of its other fields either.
    const auto before = setup.rows();
    const struct {
        const char* number;
        const char* refusal;
    } refused[] = {{"7", "Pay type number 7 is already in use. Please choose another number."},
                   {"2", "Pay type number 2 is already in use. Please choose another number."},
                   {"", PayTypeSetup::NumberNotWhole},
                   {"8a", PayTypeSetup::NumberNotWhole},
                   {"0", PayTypeSetup::NumberOutOfRange},
                   {"-3", PayTypeSetup::NumberOutOfRange},
                   {"16", PayTypeSetup::NumberOutOfRange}};
    // "8a" is refused although it starts with the row's own number, and "-3" is a whole number
    // that fails on range instead.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.number);
        prompter.expectError(r.refusal);
        EXPECT_FALSE(setup.post(8, {r.number, "Account card", "True", "True"}));
        EXPECT_EQ(setup.rows(), before);
    }

    // A free number moves the row to its place; 15 is the last one.
    EXPECT_TRUE(setup.post(8, {"15", "Account card", "False", "True"}));
    EXPECT_EQ(setup.rows().back(), (ConfiguredPayType{"15", "Account card", "False", "True"}));
}

}  // namespace
}  // namespace qem::till::shift::cash::testing
