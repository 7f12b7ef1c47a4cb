/*
 * Checks, once for each backend, what a table does with values at the edge of a field's range and
 * just past it. The fixture creates and opens one table, and its helper posts a value in a new row
 * and reads it back through a second cursor, so the tests compare what was stored and not what the
 * writing cursor still holds. Numbers out of range must be refused by setValue itself, before any
 * post, while text that is too long is accepted and shortened.
 */
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/tests/dbtest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace qem::db::testing {
namespace {

using Int64 = std::numeric_limits<std::int64_t>;
using Int32 = std::numeric_limits<std::int32_t>;
using Double = std::numeric_limits<double>;

// One field of each kind that has limits, on rows keyed by Id.
class FieldLimits : public DbTest {
protected:
    void SetUp() override {
        db.createTable({"Limits",
                        1,
                        {{"Id", FieldKind::Long},
                         {"Money", FieldKind::Money},
                         {"Long", FieldKind::Long},
                         {"Short", FieldKind::Short},
                         {"Code", FieldKind::Alpha, 5},
                         {"Number", FieldKind::Number}},
                        {"Id"},
                        {}});
        table.open();
    }
    // Writes the value into a new row, posts it and reads the field back through a fresh cursor.
    Value stored(const std::string& field, const Value& v) {
        table.append();
        // Counting up before use makes the first key 1 and gives each call its own Id; a repeated
        // Id would clash with a row posted earlier in the same test.
        table.fieldByName("Id").setAsInteger(++rows_);
        table.fieldByName(field).setValue(v);
        table.post();
        Table fresh(db, "Limits");
        fresh.open();
        EXPECT_TRUE(fresh.findKey({rows_}));
        return fresh.fieldByName(field).value();
    }
    Database db = folder("PermData");
    Table table{db, "Limits"};

private:
    int rows_ = 0;
};

struct Case {
    std::string field;
    // The two differ where money is given as text: "-0.0001" goes in and -1 unit comes out, a unit
    // being a ten-thousandth.
    Value written;
    Value read;
};

TEST_P(FieldLimits, ValuesAtTheEdgesOfTheirFieldsComeBackExactly) {
    // "99999999999999.9999" has fourteen whole digits and four decimals, which makes
    // 999999999999999999 units. "ééééé" takes ten bytes in UTF-8 but still fits Code, whose size
    // of 5 counts characters.
    for (const Case& c : std::vector<Case>{
             {"Money", MoneyUnits{Int64::max()}, MoneyUnits{Int64::max()}},
             {"Money", MoneyUnits{Int64::min()}, MoneyUnits{Int64::min()}},
             {"Money", "-0.0001", MoneyUnits{-1}},
             {"Money", "99999999999999.9999", MoneyUnits{999999999999999999}},
             {"Long", Int32::max(), Int32::max()},
             {"Long", Int32::min(), Int32::min()},
             {"Short", 32767, 32767},
             {"Short", -32768, -32768},
             {"Code", "abcde", "abcde"},
             {"Code", "ééééé", "ééééé"},
             {"Number", Double::max(), Double::max()},
             {"Number", Double::lowest(), Double::lowest()},
             {"Number", Double::min(), Double::min()},
             {"Number", Double::denorm_min(), Double::denorm_min()},
             {"Number", 0.1, 0.1},
             {"Number", Double::infinity(), Double::infinity()},
             {"Number", -Double::infinity(), -Double::infinity()},
         })
        EXPECT_EQ(stored(c.field, c.written), c.read) << c.field << " " << c.written.asString();
}

TEST_P(FieldLimits, ValuesPastTheirFieldsAreRefusedAndLongTextIsCut) {
    table.append();
    // 100000000000000 has one whole digit more than the largest text amount stored above.
    // Int64::max() is a plain integer here, not MoneyUnits, so it is refused although the same
    // number of units is stored.
    for (const Case& c : std::vector<Case>{
             {"Long", std::int64_t{Int32::max()} + 1, {}},
             {"Long", std::int64_t{Int32::min()} - 1, {}},
             {"Short", 32768, {}},
             {"Short", -32769, {}},
             {"Money", "100000000000000", {}},
             {"Money", Int64::max(), {}},
         })
        EXPECT_THROW(table.fieldByName(c.field).setValue(c.written), ValueError) << c.field << " " << c.written.asString();
    // The row was only a place to try values, and it must be dropped before stored() appends its
    // own on the same cursor.
    table.cancel();
    EXPECT_EQ(stored("Code", "abcdef"), Value("abcde"));
    EXPECT_EQ(stored("Code", "éééééé"), Value("ééééé")) << "cut by characters, not bytes";
}

TEST_P(FieldLimits, NotANumberIsRefusedNotStoredAsABlank) {
    table.append();
    // SQLite turns a bound NaN into NULL, so a NaN let through would read back as a blank.
    // Infinities are stored, as the first test shows.
    EXPECT_THROW(table.fieldByName("Number").setValue(Double::quiet_NaN()), ValueError);
}

INSTANTIATE_TEST_SUITE_P(Backends, FieldLimits, backends(), backendName);

}  // namespace
}  // namespace qem::db::testing
