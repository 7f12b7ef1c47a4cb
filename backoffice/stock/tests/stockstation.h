#pragma once
// A station with PermData, the back office's MivoBack folder, StoWH and warehouse 1's stock
// table, and helpers to lay out warehouses, items and movement rows.

#include "backoffice/stock/stockfolders.h"
#include "platform/text/currency.h"
#include "testing/station/tempstation.h"

#include <optional>
#include <string>

namespace qem::backoffice::stock::tests {

text::Currency money(const char* text);

struct ItemRow {
    double plunumber = 0;
    std::string description;
    std::string group;
    double quantity = 0;
    text::Currency costPrice;
    int vatRate = 0;
};

// A movement row's fields the tests look at.
struct MovementRow {
    std::string description{};
    std::string group{};
    int vatRate = 0;
    double openingQty = 0;
    text::Currency openingTotal{};
    double saleQty = 0;
    text::Currency saleTotal{};
    double purchasesQty = 0;
    text::Currency purchasesTotal{};

    bool operator==(const MovementRow&) const = default;
};
void PrintTo(const MovementRow& row, std::ostream* out);

class StockStationTest : public testing::station::StationTest {
protected:
    StockStationTest();

    void addWarehouse(int number, const std::string& name);
    // Makes the warehouse's stock table when missing and adds the item.
    void addItem(int warehouse, const ItemRow& item);
    std::optional<MovementRow> movementRow(int warehouse, double plunumber);
    int movementRows(int warehouse);

    StockFolders folders;
};

}  // namespace qem::backoffice::stock::tests
