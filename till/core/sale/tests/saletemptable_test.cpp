#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "till/core/sale/saletemptable.h"
#include "till/core/sale/tests/salestation.h"

#include <gtest/gtest.h>

#include <functional>

namespace qem::till::core::sale::testing {
namespace {

namespace f = field::SaleTemp;

class SaleTempTableTest : public SaleStationTest {
protected:
    SaleTempTableTest()
    {
        addFuelLine(1, 1, "20", "449.80", "22.49", "JOHN");
        lines.append({{f::Description, "COLA 330ML CAN"}, {f::Pump, typedText("")}});
    }

    int lastNumber() { return lines.lines().back().Number; }

    SaleTempTable lines;
};

TEST_F(SaleTempTableTest, AppendedLineTakesTheNextNumberAndAnEmptyTextLeavesItsFieldBlank)
{
    const auto all = lines.lines();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].Number, all[0].Number + 1);
    EXPECT_EQ(all[1].Description, "COLA 330ML CAN");
    EXPECT_EQ(all[1].Pump, "");  // blank, where a 0 would read "0"
}

// A line the cashier removed elsewhere, or that the grid still shows after a completion.
TEST_F(SaleTempTableTest, ChangeOrRemoveOfALineThatIsGoneSaysSoAndChangesNothing)
{
    const auto before = lines.lines();
    const int gone = lastNumber() + 1;
    EXPECT_FALSE(lines.line(gone));
    EXPECT_FALSE(lines.change(gone, {{f::Attendant, "MARY"}}));
    EXPECT_FALSE(lines.remove(gone));
    EXPECT_EQ(rows("TempData", "SaleTemp").size(), before.size());
    EXPECT_EQ(lines.lines()[0].Attendant, "JOHN");
}

// The callers keep their own transactions: a write rolled back with the caller's work leaves
// the open sale as it was.
TEST_F(SaleTempTableTest, EveryWriteRollsBackWithTheCallersTransaction)
{
    const std::vector<std::pair<const char*, std::function<void()>>> writes{
        {"append", [&] { lines.append({{f::Description, "CHIPS"}}); }},
        {"change", [&] { EXPECT_TRUE(lines.change(lastNumber(), {{f::Attendant, "MARY"}})); }},
        {"remove", [&] { EXPECT_TRUE(lines.remove(lastNumber())); }},
        {"clear", [&] { lines.clear(); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        const auto before = rows("TempData", "SaleTemp");
        {
            db::Transaction work({db::Database::fromAlias("TempData")});
            write();
            EXPECT_NE(rows("TempData", "SaleTemp"), before);
        }
        EXPECT_EQ(rows("TempData", "SaleTemp"), before);
    }
}

}  // namespace
}  // namespace qem::till::core::sale::testing
