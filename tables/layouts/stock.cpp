/*
 * Describes the stock tables: an item table and a movement table per warehouse, and single tables
 * for groups, warehouses, combination packs and pending transfers. The item and price fields come
 * from shared helpers, so the per-warehouse tables and the packs follow a change made there.
 * stockLayouts() walks the warehouse numbers and asks the warehouse lookups for the table names.
 */
#include "tables/layouts/groups.h"

#include "tables/layouts/fields.h"
#include "tables/layouts/fieldlist.h"
#include "tables/layouts/stockfields.h"
#include "tables/warehousetables.h"

#include <string>

namespace qem::tables::layouts {

namespace {

using namespace fields;

constexpr int kPackItems = 10;

db::TableLayout stockItems(std::string name)
{
    // The key Plunumber and the indexed Description are not added here, so the shared helpers have
    // to supply both under exactly these names.
    auto fields = itemFields();
    fields.push_back(alpha("Size", 10));
    append(fields, priceFields());
    append(fields, stockCountFields());
    append(fields, {alpha("VATGroup", 1), alpha("Supplier", 30)});
    return {std::move(name), 1, std::move(fields), {"Plunumber"}, {index("Desc", {"Description"}, true)}};
}

// One row per item of a warehouse: opening, every movement of the period and the closings.
db::TableLayout stockMovement(std::string name)
{
    auto fields = itemFields();
    // Each word yields two fields, a quantity and a money total: "Sale" gives SaleQty and
    // SaleTotal. The ten words make 20 fields, in this order.
    for (const char* movement : {"Closing", "ClosingAc", "Sale", "Purchases", "Lost", "Adjust", "Journal", "Opening",
                                 "TransferOut", "TransferIn"}) {
        fields.push_back(number(std::string(movement) + "Qty"));
        fields.push_back(money(std::string(movement) + "Total"));
    }
    fields.push_back(longInt("VATRate"));
    fields.push_back(money("Vat"));
    return {std::move(name), 1, std::move(fields), {"Plunumber"}, {}};
}

db::TableLayout stockGroups()
{
    return {"StoGrp", 1, {alpha("Group", 10), alpha("Description", 20)}, {"Group"}, {}};
}

db::TableLayout warehouses()
{
    return {"StoWH", 1, {longInt("Number"), alpha("Name", 20)}, {"Number"}, {}};
}

// A pack and its up to ten sub-items, each a copy of a stock item's fields under the prefix k.
db::TableLayout combinationPacks()
{
    std::vector<db::FieldDef> fields{number("Plunumber"), alpha("Description", 30)};
    for (int item = 1; item <= kPackItems; ++item) {
        // The number goes in front of the name, so sub-item 1 has 1Plunumber and sub-item 10 has
        // 10Plunumber. priceFields gets the same prefix, without which the ten price runs would
        // repeat their names.
        const std::string k = std::to_string(item);
        fields.push_back(number(k + "Plunumber"));
        fields.push_back(alpha(k + "Description", 30));
        fields.push_back(alpha(k + "Group", 10));
        fields.push_back(number(k + "Quantity"));
        append(fields, priceFields(k));
    }
    return {"StockCom", 1, std::move(fields), {"Plunumber"}, {}};
}

// Pending transfer lines, kept in the order they were entered (so no key): the item, the two
// warehouses and the price structure on either side.
db::TableLayout transfers()
{
    // After the five leading fields, the from and to sides hold seven fields each, 19 in all.
    // Keeping both sides lets the two warehouses have different prices for one item.
    return {"StoTrans",
            1,
            {
                number("PluNumber"),
                alpha("Description", 30),
                number("Quantity"),
                alpha("FromWareHouse", 20),
                alpha("ToWareHouse", 20),
                money("fromcost"),
                money("frommu"),
                longInt("frommuper"),
                money("fromselexcl"),
                money("fromselincl"),
                money("fromvat"),
                longInt("fromvatrate"),
                money("tocost"),
                money("tomu"),
                longInt("tomuper"),
                money("toSelexcl"),
                money("ToSelIncl"),
                money("tovat"),
                longInt("tovatrate"),
            },
            {},
            {}};
}

}  // namespace

std::vector<TableEntry> stockLayouts()
{
    std::vector<TableEntry> entries;
    // Both ends are included. The lookup result is dereferenced directly, so each number from
    // FirstWarehouse to LastWarehouse must have a table name; when extending the range, extend the
    // lookups for item and movement tables too.
    for (int warehouse = FirstWarehouse; warehouse <= LastWarehouse; ++warehouse)
        entries.push_back({Folder::PermData, stockItems(*stockTableOfWarehouse(warehouse))});
    for (int warehouse = FirstWarehouse; warehouse <= LastWarehouse; ++warehouse)
        entries.push_back({Folder::MivoBack, stockMovement(*movementTableOfWarehouse(warehouse))});
    entries.push_back({Folder::PermData, stockGroups()});
    entries.push_back({Folder::PermData, warehouses()});
    entries.push_back({Folder::PermData, combinationPacks()});
    entries.push_back({Folder::PermData, transfers()});
    return entries;
}

}  // namespace qem::tables::layouts
