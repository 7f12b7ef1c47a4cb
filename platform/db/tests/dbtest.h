#pragma once
// A fresh station with data folders, and small layouts that show the engine's rules.

#include "platform/db/database.h"
#include "platform/db/layout.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "testing/station/tempstation.h"

#include <filesystem>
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

class DbTest : public qem::testing::station::StationTest {
protected:
    Database folder(std::string_view name) const {
        const auto path = station.root() / "QemPos" / std::string(name);
        std::filesystem::create_directories(path);
        return Database::at(Location(path));
    }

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

    // The values of one field from the cursor's position to the end.
    static std::vector<std::string> walk(Table& t, std::string_view field) {
        std::vector<std::string> seen;
        for (; !t.eof(); t.next()) seen.push_back(t.fieldByName(field).asString());
        return seen;
    }
};

}  // namespace qem::db::testing
