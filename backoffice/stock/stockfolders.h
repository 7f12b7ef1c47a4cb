#pragma once
// The folders of a warehouse's tables: its stock items in PermData, its movements in MivoBack.

#include "platform/db/database.h"

#include <string>

namespace qem::backoffice::stock {

struct StockFolders {
    db::Database permData;
    db::Database mivoBack;

    // The folders the aliases PermData and MivoBack name.
    static StockFolders ofAliases();
};

// The warehouse's tables by its number ("Stock3" and "StMove3" for warehouse 4); throws
// std::out_of_range for a number outside 1..10, which names none.
struct WarehouseTables {
    std::string stock;
    std::string movement;

    static WarehouseTables of(int warehouse);
};

}  // namespace qem::backoffice::stock
