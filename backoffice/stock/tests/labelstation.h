/*
 * Builds the tables that the label and search tests read, and fills them one posted row at a time.
 * createLabelTables has to run first, because both fillers open their table by name through
 * PermData and don't create it. A filler appends to whatever the table already holds, so repeated
 * calls add up.
 */
#pragma once
// A small office station for the label tests: the label queue, warehouse 2's stock table and the
// stock groups, and items written into the stock table.

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "tables/create.h"
#include "tables/fieldnames.h"
#include "tables/files.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::backoffice::stock::fixture {

inline constexpr std::string_view kStockTable = "Stock1";

struct StockItem {
    double plunumber;
    const char* description;
    const char* group;
    double price;
};

inline void createLabelTables()
{
    // The folders and the alias come before the tables that are created in them.
    tables::CreateMivoBackDirectories("C:");
    tables::CreateMivoBackAlias("C:");
    tables::CreatePermData();
    tables::createTable(tables::Folder::MivoBack, "Labels");
    tables::createTable(tables::Folder::PermData, kStockTable);
    tables::createTable(tables::Folder::PermData, "StoGrp");
}

inline void addStockItems(const std::vector<StockItem>& items)
{
    namespace s = field::Stock;
    db::Table stock("PermData", kStockTable);
    stock.open();
    for (const StockItem& item : items) {
        stock.append();
        stock.fieldByName(s::Plunumber).setAsFloat(item.plunumber);
        stock.fieldByName(s::Description).setValue(std::string(item.description));
        stock.fieldByName(s::Group).setValue(std::string(item.group));
        // The double is turned into a Currency before it is wrapped as a money value, so prices
        // such as 32.99 are stored as money, unlike the item number, which goes in as a float.
        stock.fieldByName(s::SellingPrice).setValue(db::moneyValue(text::Currency::fromDouble(item.price)));
        stock.post();
    }
}

inline void addStockGroups(const std::vector<std::string>& codes)
{
    db::Table groups("PermData", "StoGrp");
    groups.open();
    for (const std::string& code : codes) {
        groups.append();
        groups.fieldByName(field::StoGrp::Group).setValue(code);
        groups.post();
    }
}

}  // namespace qem::backoffice::stock::fixture
