/*
 * Checks how pinTables rewrites a statement so that its table references name one folder's schema.
 * Each case goes through pin, which supplies the quoted schema name and a lookup that knows two
 * tables; the result is compared as exact text, or a DbError is expected.
 */
#include "platform/db/detail/catalogue.h"
#include "platform/db/detail/sqltables.h"
#include "platform/db/errors.h"

#include <gtest/gtest.h>

namespace qem::db::detail {
namespace {

// Returns the stored spelling, not the one asked for, so `salemast` comes out as "SaleMast";
// nullopt marks a table the folder lacks.
std::optional<std::string> known(std::string_view name) {
    for (const char* table : {"SaleMast", "RepRec"})
        if (equalNames(name, table)) return std::string(table);
    return std::nullopt;
}

std::string pin(std::string_view sql) { return pinTables(sql, "\"f1\"", known); }

TEST(PinTables, EveryTableReferenceGoesToTheQuerysFolder) {
    struct Case {
        const char* sql;
        const char* pinned;
    };
    // A name changes only where it stands as a table: the qualifier in salemast."date" and names
    // inside strings or comments stay as typed.
    for (const Case& c : std::vector<Case>{
             {"select * from salemast where salemast.\"date\" = :d", "select * from \"f1\".\"SaleMast\" where salemast.\"date\" = :d"},
             {"SELECT a FROM \"SaleMast.db\" s, RepRec r", "SELECT a FROM \"f1\".\"SaleMast\" s, \"f1\".\"RepRec\" r"},
             {"select * from SaleMast join RepRec on 1", "select * from \"f1\".\"SaleMast\" join \"f1\".\"RepRec\" on 1"},
             {"update or ignore RepRec set x = 1", "update or ignore \"f1\".\"RepRec\" set x = 1"},
             {"delete from RepRec where Invoice in (select Invoice from SaleMast)",
              "delete from \"f1\".\"RepRec\" where Invoice in (select Invoice from \"f1\".\"SaleMast\")"},
             {"select 'from Stock', x -- from Stock\n from RepRec /* join Stock */",
              "select 'from Stock', x -- from Stock\n from \"f1\".\"RepRec\" /* join Stock */"},
             {"select a, b from RepRec where a = 1", "select a, b from \"f1\".\"RepRec\" where a = 1"},
         })
        EXPECT_EQ(pin(c.sql), c.pinned) << c.sql;
}

TEST(PinTables, NamesOutsideTheFolderAreRefused) {
    // One known table does not save a statement: Stock after the comma and the explicit main.
    // prefix are refused too.
    for (const char* sql : {"select * from Stock", "select * from SaleMast, Stock", "select * from main.SaleMast",
                            "insert into Attend values (1)", "select * from \"unterminated"})
        EXPECT_THROW(pin(sql), DbError) << sql;
}

}  // namespace
}  // namespace qem::db::detail
