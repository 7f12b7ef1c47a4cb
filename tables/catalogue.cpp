/*
 * Gathers the layout groups into one list on first use and answers lookups by folder and table
 * name from it. The lookups share findTable and differ in how they report a miss: a null pointer,
 * an UnknownTable exception or an empty optional. The list is a constant that lives until the
 * program ends, so callers may keep the pointers and references they get.
 */
#include "tables/catalogue.h"

#include "tables/names.h"

#include <string>

namespace qem::tables {

namespace {

std::vector<layouts::TableEntry> allGroups()
{
    std::vector<layouts::TableEntry> entries;
    for (auto group : {layouts::saleLayouts, layouts::forecourtLayouts, layouts::shiftLayouts, layouts::accountLayouts,
                       layouts::officeLayouts, layouts::stockLayouts, layouts::debtorLayouts, layouts::configLayouts,
                       layouts::supportLayouts, layouts::backOfficeLayouts,
                       layouts::backOfficeLibraryLayouts}) {
        // Held in a variable so that begin and end belong to the same vector and its entries can
        // be moved out.
        auto layouts = group();
        entries.insert(entries.end(), std::make_move_iterator(layouts.begin()),
                       std::make_move_iterator(layouts.end()));
    }
    return entries;
}

}  // namespace

const std::vector<layouts::TableEntry>& catalogue()
{
    static const std::vector<layouts::TableEntry> entries = allGroups();
    return entries;
}

const layouts::TableEntry* findTable(Folder folder, std::string_view table)
{
    const auto name = withoutDbExtension(table);
    for (const auto& entry : catalogue())
        if (entry.folder == folder && sameName(entry.layout.name, name))
            return &entry;
    return nullptr;
}

const db::TableLayout& layoutOf(Folder folder, std::string_view table)
{
    if (const auto* entry = findTable(folder, table))
        return entry->layout;
    throw UnknownTable(std::string(aliasName(folder)) + " holds no table " + std::string(table));
}

const db::TableLayout& shopItemSalesTemp()
{
    static const db::TableLayout layout = layouts::shopItemSalesTemp();
    return layout;
}

std::optional<int> expectedFieldCount(Folder folder, std::string_view table)
{
    if (const auto* entry = findTable(folder, table))
        return entry->layout.fieldCount();
    return std::nullopt;
}

}  // namespace qem::tables
