/*
 * Checks the repricing of a sub-item on plain texts, then combo packs as stored in the StockCom
 * table. The pricing test needs no tables; the others run on a fixture that creates StockCom,
 * fills packs through the same calls the tests examine, and compares returned values or whole
 * table rows. Dialogs go through a scripted prompter, so an expected prompt has to be queued
 * before the call that raises it.
 */
#include "backoffice/stock/combopacks.h"

#include "backoffice/stock/tests/stockstation.h"
#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tablerows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace qem::backoffice::stock {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// SubItemTexts and not in the tests' own; otherwise a failed comparison would not print the boxes
// this way.
void PrintTo(const SubItemTexts& t, std::ostream* out)
{
    *out << "{" << t.plunumber << ", " << t.description << ", " << t.group << ", " << t.quantity << ", "
         << t.costPrice << ", " << t.markupPercent << ", " << t.markup << ", " << t.sellingExcl << ", " << t.vatRate
         << ", " << t.vatAmount << ", " << t.sellingIncl << "}";
}

}  // namespace qem::backoffice::stock

namespace qem::backoffice::stock::tests {

namespace {

using ::testing::ElementsAre;

const std::string kTooLow = "Please Enter a number greater than 32 !";
const std::string kUsed = "Plu number already used by another stock item,\n\rplease enter another number !";
const std::string kDeleteQuestion = "Would you like to DELETE this Record ?";

// Fills just the three boxes the repricing reads; the rest stay empty for the caller to set.
SubItemTexts pricedSubItem(const char* costPrice, const char* vatRate, const char* sellingIncl)
{
    SubItemTexts texts;
    texts.costPrice = costPrice;
    texts.vatRate = vatRate;
    texts.sellingIncl = sellingIncl;
    return texts;
}

// The four boxes the price with VAT recomputes: VAT, without VAT, markup, markup percent.
struct Recomputed {
    std::string vatAmount, sellingExcl, markup, markupPercent;
    bool operator==(const Recomputed&) const = default;
};

void PrintTo(const Recomputed& r, std::ostream* out)
{
    *out << "{" << r.vatAmount << ", " << r.sellingExcl << ", " << r.markup << ", " << r.markupPercent << "}";
}

TEST(SubItemRecalculationTest, ThePriceWithVatGivesVatPriceWithoutVatMarkupAndPercent)
{
    struct Case {
        const char* what;
        const char* cost;
        const char* rate;
        const char* incl;
        Recomputed shown;
    };
    // The boxes start as "v", "e", "m", "p" so that a step not taken shows.
    const Case cases[] = {
        {"11.40 at 14 on 8.00", "8.00", "14", "11.40", {"1.40", "10.00", "2.00", "25.00"}},
        {"a thousand and more shows without separators", "1000", "14", "1299.60", {"159.60", "1140.00", "140.00", "14.00"}},
        {"a cost of 0: no percent", "0", "14", "11.40", {"1.40", "10.00", "10.00", "p"}},
        {"a cost that is no number stops after the price without VAT", "x", "14", "11.40", {"1.40", "10.00", "m", "p"}},
        {"a rate that is no whole number computes nothing", "8.00", "14.5", "11.40", {"v", "e", "m", "p"}},
        {"a price with separators is no number", "8.00", "14", "1,140.00", {"v", "e", "m", "p"}},
        {"an empty price computes nothing", "8.00", "14", "", {"v", "e", "m", "p"}},
    };
    for (const Case& c : cases) {
        SubItemTexts texts = pricedSubItem(c.cost, c.rate, c.incl);
        texts.vatAmount = "v";
        texts.sellingExcl = "e";
        texts.markup = "m";
        texts.markupPercent = "p";
        const SubItemTexts after = recalculatedFromIncl(texts);
        EXPECT_EQ((Recomputed{after.vatAmount, after.sellingExcl, after.markup, after.markupPercent}), c.shown)
            << c.what;
        // The typed price is input only and has to come back exactly as typed, even when it is no
        // number.
        EXPECT_EQ(after.sellingIncl, c.incl) << c.what;
    }
}

class ComboPacksTest : public StockStationTest {
protected:
    // GoogleTest builds a new fixture for each test, so this runs ahead of every test body that
    // uses it.
    ComboPacksTest() { tables::CreateStockCom(); }

    // A pack with sub-items 2 and 4 filled.
    void addFilledPack(double plunumber)
    {
        // std::to_string of a double writes six decimals, so the number entered here is
        // "500.000000" and not "500". A failed ASSERT leaves only this helper; the calling test
        // carries on.
        ASSERT_TRUE(upkeep.enterNumber(std::to_string(plunumber)));
        // Sub-items 1 and 3 stay blank, so a test can write between two filled neighbours or read
        // an empty one.
        for (int k : {2, 4}) {
            SubItemTexts item = recalculatedFromIncl(pricedSubItem("8.00", "14", "11.40"));
            item.plunumber = std::to_string(100 + k);
            item.description = "ITEM " + std::to_string(k);
            item.group = "SNK";
            item.quantity = "2";
            ASSERT_TRUE(saveComboSubItem(plunumber, k, item));
        }
    }

    // Declared before the upkeep object because members are constructed in this order, and the
    // upkeep is built from the prompter.
    testing::prompts::ScriptedPrompter prompter;
    ComboPackUpkeep upkeep{prompter};
};

TEST_F(ComboPacksTest, SavingSubItemThreeWritesOnlyItsFieldsAndReadsBack)
{
    addFilledPack(500);
    // Taken while sub-item 3 is still blank and its neighbours 2 and 4 are filled, so a write that
    // strays into either shows up below.
    const auto before = testing::station::tableRows("PermData", "StockCom");

    SubItemTexts third = recalculatedFromIncl(pricedSubItem("1000.00", "14", "1299.60"));
    third.plunumber = "103";
    third.description = "CHOCOLATE";
    third.group = "SNK";
    third.quantity = "1";
    ASSERT_TRUE(saveComboSubItem(500, 3, third));

    const auto after = testing::station::tableRows("PermData", "StockCom");
    db::Table packs("PermData", "StockCom");
    packs.open();
    ASSERT_EQ(after.size(), 1U);
    // Values and field definitions are matched by column position. A column whose name begins with
    // 3 counts as one of sub-item 3's and is skipped; every other column must equal the snapshot.
    for (std::size_t column = 0; column < after[0].size(); ++column) {
        const std::string& name = packs.fieldDefs()[column].name;
        if (name.front() != '3')
            EXPECT_EQ(after[0][column], before[0][column]) << name;
    }
    EXPECT_EQ(third.sellingExcl, "1140.00");
    EXPECT_EQ(third.markupPercent, "14.00");
    SubItemTexts readBack = third;
    readBack.markupPercent = "14";  // a percent is a number, shown in its shortest form
    EXPECT_EQ(comboSubItem(500, 3), readBack);
    EXPECT_EQ(comboSubItem(500, 1), SubItemTexts{});  // an empty sub-item shows empty boxes
}

TEST_F(ComboPacksTest, ATextAFieldCannotTakeWritesNothing)
{
    addFilledPack(500);
    const auto before = testing::station::tableRows("PermData", "StockCom");
    SubItemTexts item = *comboSubItem(500, 2);
    // The description alone would be accepted. It comes before the quantity in the order the boxes
    // are walked, so writing each box as soon as it was converted would leave CHANGED in the row.
    item.description = "CHANGED";
    item.quantity = "two";
    EXPECT_THROW(saveComboSubItem(500, 2, item), text::ConvertError);
    EXPECT_EQ(testing::station::tableRows("PermData", "StockCom"), before);
}

TEST_F(ComboPacksTest, ANewPackNumberIsAboveThePumpsAndNoItemsOfAnyWarehouse)
{
    // Number 33 is in warehouse 1 and 40 only in warehouse 3, so the refusal of 40 shows that the
    // check reaches beyond the first warehouse.
    addItem(1, {33, "COKE", "CD", 5, money("5.00"), 14});
    addItem(3, {40, "STORE ONLY", "CD", 5, money("5.00"), 14});
    struct Case {
        const char* typed;
        std::optional<std::string> said;
    };
    // An empty text and "x" are turned down without a message. 32 fails because the number must be
    // greater than 32; 33 passes that limit and is refused only because an item has it.
    const Case refused[] = {{"", std::nullopt}, {"x", std::nullopt}, {"32", kTooLow}, {"33", kUsed}, {"40", kUsed}};
    for (const Case& c : refused) {
        prompter.expectInput({"New Combo Item", "Please enter a new PLU Code for this Combo pack.", ""}, c.typed);
        if (c.said)
            prompter.expectInformation(*c.said);
        EXPECT_EQ(upkeep.create(), std::nullopt) << c.typed;
        // Verified inside the loop, so that one case's expectations are settled before the next
        // case queues its own.
        prompter.verify();
    }
    // None of the five refusals may leave a row behind.
    EXPECT_EQ(testing::station::tableRowCount("PermData", "StockCom"), 0);

    prompter.expectInput({"New Combo Item", "Please enter a new PLU Code for this Combo pack.", ""}, "41");
    EXPECT_EQ(upkeep.create(), (ComboPack{41, ""}));
    ASSERT_TRUE(describeComboPack(41, "PARTY PACK"));
    // The same number again is no error: the pack comes back with the description it was given
    // meanwhile, and the row count below stays at 1.
    prompter.expectInput({"New Combo Item", "Please enter a new PLU Code for this Combo pack.", ""}, "41");
    EXPECT_EQ(upkeep.create(), (ComboPack{41, "PARTY PACK"}));  // the pack that has it, not a second
    EXPECT_EQ(testing::station::tableRowCount("PermData", "StockCom"), 1);
    EXPECT_TRUE(isComboPackNumber(41));
    EXPECT_FALSE(isComboPackNumber(42));
}

TEST_F(ComboPacksTest, ANumberTypedAsComboIdFindsOrMakesAPackAfterTheSameChecks)
{
    addItem(2, {33, "COKE", "CD", 5, money("5.00"), 14});
    // No message is queued for this call: a text that is no number is refused silently, as in the
    // dialog.
    EXPECT_EQ(upkeep.enterNumber("abc"), std::nullopt);
    prompter.expectInformation(kUsed);
    EXPECT_EQ(upkeep.enterNumber("33"), std::nullopt);
    prompter.expectInformation(kTooLow);
    EXPECT_EQ(upkeep.enterNumber("7"), std::nullopt);
    // The first entry of 60 makes the pack with an empty description; the second, after the
    // description is saved, finds that same pack.
    EXPECT_EQ(upkeep.enterNumber("60"), (ComboPack{60, ""}));
    describeComboPack(60, "BRAAI PACK");
    EXPECT_EQ(upkeep.enterNumber("60"), (ComboPack{60, "BRAAI PACK"}));
    EXPECT_EQ(findComboPack(60), (ComboPack{60, "BRAAI PACK"}));
}

// The same question is answered No and then Yes, and the pack is looked up after each answer, so
// both the return value and the stored state are checked.
TEST_F(ComboPacksTest, DeleteAsksFirst)
{
    addFilledPack(500);
    prompter.expectYesNo(ui::MessageKind::Information, kDeleteQuestion, ui::Answer::No);
    EXPECT_FALSE(upkeep.remove(500));
    EXPECT_TRUE(isComboPackNumber(500));
    prompter.expectYesNo(ui::MessageKind::Information, kDeleteQuestion, ui::Answer::Yes);
    EXPECT_TRUE(upkeep.remove(500));
    EXPECT_FALSE(isComboPackNumber(500));
}

TEST_F(ComboPacksTest, TheDetailsListThePackAndEachSubItem)
{
    addFilledPack(500);
    describeComboPack(500, "PARTY PACK");
    const auto lines = comboPackDetails(500);
    ASSERT_TRUE(lines);
    // Three lines for the pack itself, then ten sub-items of five lines each (a heading, code,
    // description, quantity and price): 53 in all. Blank sub-items are listed too.
    ASSERT_EQ(lines->size(), 3U + 10U * 5U);
    // Thirteen lines reach through the pack's 3, the 5 of the blank first sub-item and the 5 of
    // the filled second one, so both forms are compared.
    EXPECT_THAT(std::vector<std::string>(lines->begin(), lines->begin() + 13),
                ElementsAre("******Main Combo Plu Detail*************************", "  PLU CODE          500",
                            "  Description          PARTY PACK",
                            "******First Combo Plu Detail************************", "  PLU CODE          ",
                            "  Description          ", "  Quantity              ", "  Selling Price       ",
                            "******Second Combo Plu Detail***********************", "  PLU CODE          102",
                            "  Description          ITEM 2", "  Quantity              2",
                            "  Selling Price       11.40"));
    // The last line is the price of the tenth sub-item, which was never filled.
    EXPECT_EQ(lines->back(), "  Selling Price       ");
    EXPECT_EQ(comboPackDetails(501), std::nullopt);
}

TEST_F(ComboPacksTest, AStockItemOfWarehouseOneBecomesASubItemOfQuantityOne)
{
    addItem(1, {101, "TEA BAGS 100", "GROC", 5, money("8.00"), 14});
    const auto item = stockItemAsSubItem(101);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->plunumber, "101");
    EXPECT_EQ(item->description, "TEA BAGS 100");
    EXPECT_EQ(item->group, "GROC");
    EXPECT_EQ(item->quantity, "1");
    // The cost is a money field and shows its decimals, while the rate below shows as a bare 14, a
    // form the repricing can read as a whole number.
    EXPECT_EQ(item->costPrice, "8.00");
    EXPECT_EQ(item->vatRate, "14");
    EXPECT_EQ(stockItemAsSubItem(102), std::nullopt);
}

}  // namespace

}  // namespace qem::backoffice::stock::tests
