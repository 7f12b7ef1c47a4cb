/*
 * Runs SQL through Query on each backend: selects with parameters, the folder in which names are
 * looked up, statements that are refused, and updates that count their rows. Parameters are set
 * before open() or execSql(), and a missing table or field shows up as an exception from open(),
 * not when the Query is built.
 */
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/db/tests/dbtest.h"

#include <gtest/gtest.h>

namespace qem::db::testing {
namespace {

// The expected counts and sums rest on these three rows: two are dated 2026-03-01, two are in
// shift 1, and the totals are 10.5, 3 and 0.25. The table has no key.
class Queries : public DbTest {
protected:
    void SetUp() override {
        temp.createTable({"SaleMast",
                          1,
                          {{"Invoice", FieldKind::Alpha, 10},
                           {"Date", FieldKind::Date},
                           {"TotalCur", FieldKind::Money},
                           {"Shift", FieldKind::Long}},
                          {},
                          {}});
        Table t(temp, "SaleMast");
        t.open();
        for (const auto& [invoice, date, total, shift] :
             std::vector<std::tuple<const char*, const char*, const char*, int>>{
                 {"1", "2026-03-01", "10.5", 2}, {"2", "2026-03-02", "3", 1}, {"3", "2026-03-01", "0.25", 1}}) {
            t.append();
            t.fieldByName("Invoice").setAsString(invoice);
            t.fieldByName("Date").setAsString(date);
            t.fieldByName("TotalCur").setAsString(total);
            t.fieldByName("Shift").setAsInteger(shift);
            t.post();
        }
    }
    Database temp = folder("TempData");
};

TEST_P(Queries, SelectWithQuotedNamesAndParameters) {
    Query q(temp, "select * from salemast where salemast.\"date\" = :d order by Shift, Invoice");
    q.setParam("d", Value::date(parseDate("2026-03-01")));
    q.open();
    EXPECT_EQ(q.recordCount(), 2);
    // Invoices 1 and 3 have this date; 3 comes first because it is in shift 1 and 1 is in shift 2.
    EXPECT_EQ(q.fieldByName("invoice").asString(), "3");
    // 0.25 times 10000 units.
    EXPECT_EQ(q.fieldByName("TotalCur").asMoney().units, 2500) << "a money field reads as money";
    EXPECT_EQ(q.fieldByName("DATE").asString(), "2026-03-01");
    q.next();
    EXPECT_EQ(q.fieldByName("Invoice").asString(), "1");
    q.next();
    EXPECT_TRUE(q.eof());
}

TEST_P(Queries, ValuesAreNeverPartOfTheText) {
    Query q(temp, "select * from SaleMast where Invoice = ?");
    // Pasted into the text, this value would make the condition true for all three rows; as a
    // bound value it is just an invoice number that no row has.
    q.setParam(1, "1' or '1'='1");
    q.open();
    EXPECT_EQ(q.recordCount(), 0);
    Query unset(temp, "select * from SaleMast where Invoice = :inv");
    // A parameter left unset is an error, not a null that matches nothing.
    EXPECT_THROW(unset.open(), DbError);
}

TEST_P(Queries, NamesResolveInTheQuerysOwnFolderOnly) {
    Database other = folder("Shifts/7");
    other.createTable(logLayout("SaleMast"));
    // The table may be named with a ".db" ending, as if it were a file.
    Query q(other, "select * from \"SaleMast.db\"");
    q.open();
    // Two fields is the log layout; TempData's SaleMast has four.
    EXPECT_EQ(q.fieldCount(), 2) << "the other folder's SaleMast, not TempData's";
    EXPECT_EQ(q.recordCount(), 0);
    Query stock(temp, "select * from Stock");
    EXPECT_THROW(stock.open(), NoSuchTable);
    Query missingField(temp, "select Nope from SaleMast");
    EXPECT_THROW(missingField.open(), NoSuchField);
}

TEST_P(Queries, StatementsThatBypassTheEngineAreRefused) {
    for (const char* sql : {"drop table SaleMast", "create table x(a)", "attach database 'x' as y",
                            "pragma journal_mode=wal", "update or ignore Nope set a = 1"}) {
        Query q(temp, sql);
        EXPECT_THROW(q.execSql(), DbError) << sql;
    }
    // The drop must not only throw but also leave the table in place.
    EXPECT_TRUE(temp.tableExists("SaleMast"));
}

TEST_P(Queries, ExecSqlChangesRowsAndCountsThem) {
    Query q(temp, "update SaleMast set TotalCur = :t where Shift = :s");
    // A parameter can be named with or without its colon and in either case: ":t" sets :t, and "S"
    // sets :s.
    q.setParam(":t", MoneyUnits{0});
    q.setParam("S", 1);
    // Invoices 2 and 3 are the rows in shift 1.
    EXPECT_EQ(q.execSql(), 2);
    Query sum(temp, "select count(*) as n, sum(TotalCur) as total from SaleMast");
    sum.open();
    EXPECT_EQ(sum.fieldByName("n").asInteger(), 3);
    // Only invoice 1 still has a total, and 10.5 is 105000 units. The sum is a computed column,
    // not a money field, so asInteger gives the units themselves.
    EXPECT_EQ(sum.fieldByName("total").asInteger(), 105000) << "a computed money sum comes back in units";
}

INSTANTIATE_TEST_SUITE_P(Backends, Queries, backends(), backendName);

}  // namespace
}  // namespace qem::db::testing
