/*
 * Prepares the folder a shift's tables are copied into and checks the copies. CreateShiftFolder
 * hands out the folder's database, clearHalfMadeShiftFolder empties a folder left from an earlier
 * attempt, and verifyCopy compares one table in two databases. A difference is reported by
 * throwing CopyMismatch, whose text names the table and what differs.
 */
#include "domain/shiftarchive/shiftfolder.h"

#include "domain/shiftarchive/shiftpaths.h"
#include "platform/db/datafolders.h"
#include "platform/db/table.h"

#include <array>

namespace qem::domain::shiftarchive {
namespace {

constexpr std::array<std::string_view, 25> FolderTables{
    "AttLog",  "AutoSale", "CashPay",  "DebTrans", "DebtRep",  "DropLog", "DropType", "Link",    "Login",
    "PayTemp", "PayType",  "PumpHist", "PumpSale", "Receipt",  "Refund",  "RepRec",   "SaleMast", "SaleVoid",
    "SpecSun", "SpecSun1", "StoVal",   "Sundry",   "SunTemp",  "ToteLog", "Void",
};

// Fields are compared by position, so the same fields in another order count as another layout.
bool sameFields(const db::TableLayout& a, const db::TableLayout& b)
{
    // The counts must agree first, since the loop uses one index for both lists.
    if (a.fields.size() != b.fields.size() || a.primaryKey != b.primaryKey)
        return false;
    for (std::size_t i = 0; i < a.fields.size(); ++i)
        if (a.fields[i].name != b.fields[i].name || a.fields[i].kind != b.fields[i].kind ||
            a.fields[i].size != b.fields[i].size)
            return false;
    return true;
}

}  // namespace

// The span views a constant with static storage, so a caller may keep it.
std::span<const std::string_view> shiftFolderTables() { return FolderTables; }

db::Database CreateShiftFolder(int shift)
{
    return db::DataFolders::create(shiftLocation(shift));
}

void clearHalfMadeShiftFolder(int shift)
{
    const auto location = shiftLocation(shift);
    // Leaves early when there is no folder, so that clearing does not go on to open a database
    // there.
    if (!db::DataFolders::exists(location))
        return;
    auto tables = db::Database::at(location);
    // Goes by the tables found in the folder, not by FolderTables, so others in it are dropped
    // too.
    for (const auto& table : tables.tableNames())
        tables.deleteTable(table);
}

void verifyCopy(const db::Database& from, const db::Database& to, std::string_view table)
{
    // The layout comes first, because rows are compared as whole value lists, which mean the same
    // only with the same fields.
    if (!sameFields(from.layout(table), to.layout(table)))
        throw CopyMismatch("The copy of " + std::string(table) + " has another layout");
    db::Table source(from, table);
    db::Table copy(to, table);
    source.open();
    copy.open();
    // The loop below ends with the source, so a copy with extra rows at its end would pass without
    // this count.
    if (source.recordCount() != copy.recordCount())
        throw CopyMismatch("The copy of " + std::string(table) + " holds " + std::to_string(copy.recordCount()) +
                           " rows, not " + std::to_string(source.recordCount()));
    // Both tables advance in step; the copy's end is tested before its values are read.
    for (source.first(), copy.first(); !source.eof(); source.next(), copy.next())
        if (copy.eof() || source.values() != copy.values())
            throw CopyMismatch("The copy of " + std::string(table) + " differs at row " +
                               std::to_string(source.recNo()));
}

}  // namespace qem::domain::shiftarchive
