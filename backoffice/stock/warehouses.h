#pragma once
// The warehouse table (PermData StoWH) as the warehouse window keeps it: a new warehouse takes the
// lowest free number 1 to 10 and comes with its tables; names are the keys other tables and
// settings carry, so each is non-empty, unique and at most 10 characters.

#include "backoffice/stock/stockfolders.h"
#include "common/tablemodel/tablemodel.h"
#include "platform/ui/prompter.h"

#include <optional>
#include <string>
#include <vector>

namespace qem::backoffice::stock {

// Purchase lines carry a warehouse's name in 10 characters.
inline constexpr std::size_t kWarehouseNameLength = 10;

struct Warehouse {
    int number = 0;
    std::string name;

    bool operator==(const Warehouse&) const = default;
};

// Every row of StoWH in number order.
std::vector<Warehouse> listWarehouses(const db::Database& permData);

// The warehouse window's grid: number and name.
std::vector<tablemodel::GridColumn> warehouseColumns();
// Lists StoWH in number order into a model of warehouseColumns().
void loadWarehouseGrid(const db::Database& permData, tablemodel::TableModel& rows);

// The lowest number 1..10 that no warehouse has; none when all ten are taken.
std::optional<int> lowestFreeNumber(const std::vector<Warehouse>& warehouses);

// Makes the warehouse's stock table when the folder has none; one that exists stays as it is.
void CreateStockTable(db::Database permData, int warehouse);

class WarehouseMaintenance {
public:
    WarehouseMaintenance(StockFolders folders, ui::Prompter& prompter);

    std::vector<Warehouse> list() const { return listWarehouses(folders_.permData); }

    // The number the next insert takes; none, said in a box, when ten warehouses exist.
    std::optional<int> nextNumber() const;
    // "Insert": a row of the lowest free number with the name, the warehouse's stock table when
    // missing and its movement table seeded from it, all in one transaction. Warehouse 1's
    // movement table is only seeded; any other is made afresh (no live warehouse has that
    // number). Returns the number; none when the name or the count is refused or a creator
    // failed, each said in a box, and then nothing is kept.
    std::optional<int> insert(const std::string& name);
    // Stores a new name; false when it is refused (said in a box).
    bool rename(int number, const std::string& name);
    // "Delete" after its question; warehouse 1 is refused. The tables stay. True when deleted.
    bool remove(int number);

private:
    bool acceptsName(const std::string& name, int number) const;
    void refuseEleventh() const;
    void createTables(int warehouse);

    StockFolders folders_;
    ui::Prompter& prompter_;
};

}  // namespace qem::backoffice::stock
