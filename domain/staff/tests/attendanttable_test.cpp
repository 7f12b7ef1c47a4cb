/*
 * Checks the reading of Attend against three known rows: which names are found, the order of the
 * full list, and when the table is closed. The rows are written by appendAttendant through a table
 * without the hook, so the close counter starts at 0 in each test. The order of the right fields
 * is checked apart, against tables::kAttendRights.
 */
#include "domain/staff/attendanttable.h"

#include "domain/staff/rightfields.h"
#include "domain/staff/tests/attendrows.h"
#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "tables/attendrights.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace qem::domain::staff::testing {
namespace {

// Starts from flags that are all false, so the rights not listed are not held.
RightFlags flags(std::initializer_list<Right> rights)
{
    RightFlags held;
    for (const Right right : rights)
        held.set(right, true);
    return held;
}

TEST(RightFields, RightNIsTheAttendFieldNamedNInWords)
{
    for (int n = 1; n <= kRightCount; ++n)
        EXPECT_EQ(rightField(static_cast<Right>(n)).name, tables::kAttendRights[n - 1]) << "right " << n;
}

// `Attend` with a few people, their numbers in the order of neither their names nor their rows.
class AttendantTableTest : public qem::testing::station::StationTest {
protected:
    // The tables are created first, since appendAttendant opens an existing Attend.
    AttendantTableTest()
    {
        tables::CreatePermData();
        tables::CreateAttendant();
        appendAttendant({3, "ANNA", "hash-3", true, flags({Right::One, Right::Sixteen})});
        appendAttendant({1, "SUPER", "hash-1", true, flags({Right::Seven, Right::Nineteen})});
        appendAttendant({2, "GONE", "hash-2", false, {}});
    }

    // Counts the closes through the hook, which captures the fixture.
    int closes = 0;
    AttendantTable table{[this] { ++closes; }};
};

TEST_F(AttendantTableTest, FindReadsTheWholeRowOfTheExactName)
{
    const auto anna = table.find("ANNA");
    ASSERT_TRUE(anna);
    EXPECT_EQ(anna->number, 3);
    EXPECT_EQ(anna->name, "ANNA");
    EXPECT_EQ(anna->password, "hash-3");
    EXPECT_TRUE(anna->status);
    EXPECT_EQ(anna->rights, flags({Right::One, Right::Sixteen}));

    const auto gone = table.find("GONE");
    ASSERT_TRUE(gone);
    // A person who may not work is still found; judging the status is left to the caller.
    EXPECT_FALSE(gone->status);
    EXPECT_EQ(gone->rights, RightFlags{});

    // Another case, a shorter name, a blank on either side and an empty name must all miss.
    for (const char* other : {"anna", "ANN", "ANNA ", " ANNA", "", "NOBODY"})
        EXPECT_FALSE(table.find(other)) << '"' << other << '"';
}

TEST_F(AttendantTableTest, AllListsEveryRowInNumberOrder)
{
    const auto rows = table.all();
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row.name);
    // Numbers 1, 2, 3. The rows were appended as ANNA, SUPER, GONE and sort by name as ANNA, GONE,
    // SUPER, so neither order could pass for this one.
    EXPECT_EQ(names, (std::vector<std::string>{"SUPER", "GONE", "ANNA"}));
    EXPECT_EQ(rows[0].rights, flags({Right::Seven, Right::Nineteen}));

    // A table without rows gives an empty list, not an error.
    db::Database::fromAlias("PermData").emptyTable("Attend");
    EXPECT_TRUE(table.all().empty());
}

TEST_F(AttendantTableTest, EveryLookUpClosesTheTableAndRunsTheHookOnce)
{
    table.find("ANNA");
    EXPECT_EQ(closes, 1);
    // A look-up that finds nothing leaves early and must close the table as well.
    table.find("NOBODY");
    EXPECT_EQ(closes, 2);
    table.all();
    EXPECT_EQ(closes, 3);
    {
        auto attend = table.openInNumberOrder();
        EXPECT_EQ(attend->fieldByName(field::Attend::AttendantName).asString(), "SUPER");
        // The count stands still while attend lives; the end of the block closes the table.
        EXPECT_EQ(closes, 3);
    }
    EXPECT_EQ(closes, 4);
}

TEST_F(AttendantTableTest, AMissingTableIsTheEnginesError)
{
    db::Database::fromAlias("PermData").deleteTable("Attend");
    // A missing table must not look like an unknown name, so the error reaches the caller.
    EXPECT_THROW(table.find("ANNA"), db::DbError);
    EXPECT_THROW(table.all(), db::DbError);
}

}  // namespace
}  // namespace qem::domain::staff::testing
