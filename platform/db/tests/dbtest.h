#pragma once
// A fresh station with data folders of the backend under test, and small layouts that show the
// engine's rules.

#include "platform/db/database.h"
#include "platform/db/layout.h"
#include "platform/db/table.h"
#include "platform/db/tests/backend.h"
#include "platform/db/transaction.h"
#include "testing/station/tempstation.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::db::testing {

// Stock-like: keyed on PluNumber, a case-insensitive secondary index on Description.
inline TableLayout stockLayout(std::string name = "Stock") {
    return {std::move(name),
            1,
            {{"PluNumber", FieldKind::Long}, {"Description", FieldKind::Alpha, 20}, {"Quantity", FieldKind::Number},
             {"CostPrice", FieldKind::Money}},
            {"PluNumber"},
            {{"Desc", {"Description"}, true}}};
}

// SunTemp-like: no key, rows in the order they were added.
inline TableLayout logLayout(std::string name = "SunTemp") {
    return {std::move(name), 1, {{"Attendant", FieldKind::Alpha, 20}, {"Totals", FieldKind::Money}}, {}, {}};
}

// Parameterised by backend: instantiate a suite with INSTANTIATE_TEST_SUITE_P(Backends, Suite,
// backends(), backendName), or with one backend for tests of that backend's own storage.
class DbTest : public qem::testing::station::StationTest, public ::testing::WithParamInterface<Backend> {
protected:
    Database folder(std::string_view name) const { return GetParam().makeFolder(station, name); }

    // Stock rows given as (PluNumber, Description).
    static void addStock(Table& t, const std::vector<std::pair<int, std::string>>& rows) {
        Transaction work({t.database()});
        for (const auto& [plu, description] : rows) {
            t.append();
            t.fieldByName("PluNumber").setAsInteger(plu);
            t.fieldByName("Description").setAsString(description);
            t.post();
        }
        work.commit();
    }

    // SunTemp rows given as their attendants, in order.
    static void addLog(Table& t, const std::vector<std::string>& attendants) {
        for (const auto& who : attendants) {
            t.append();
            t.fieldByName("Attendant").setAsString(who);
            t.post();
        }
    }

    // The values of one field from the cursor's position to the end.
    static std::vector<std::string> walk(Table& t, std::string_view field) {
        std::vector<std::string> seen;
        for (; !t.eof(); t.next()) seen.push_back(t.fieldByName(field).asString());
        return seen;
    }

    // The values of one field from the last row back to the first, as visited.
    static std::vector<std::string> walkBackward(Table& t, std::string_view field) {
        std::vector<std::string> seen;
        for (t.last(); !t.bof(); t.prior()) seen.push_back(t.fieldByName(field).asString());
        return seen;
    }
};

// A folder with an open, empty Stock table.
class StockTest : public DbTest {
protected:
    void SetUp() override {
        db.createTable(stockLayout());
        stock.open();
    }
    Database db = folder("PermData");
    Table stock{db, "Stock"};
};

}  // namespace qem::db::testing
