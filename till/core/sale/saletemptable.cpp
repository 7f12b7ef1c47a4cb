/*
 * Each operation on the lines works through a cursor of its own that ends with the call, so no
 * position or edit state passes from one call to the next; clear alone goes to the database
 * directly. Reads give SaleTempLine values, writes take field names with their values.
 */
#include "till/core/sale/saletemptable.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

namespace qem::till::core::sale {

namespace {

constexpr const char* kOpenSaleFolder = "TempData";
constexpr const char* kOpenSaleTable = "SaleTemp";

// Needs a cursor already put in append or edit mode; the caller posts the row afterwards.
void setValues(db::Table& saleTemp, const LineValues& values)
{
    for (const auto& [name, value] : values)
        saleTemp.fieldByName(name).setValue(value);
}

// The table opened on its first line for one operation.
class OpenSaleCursor {
public:
    OpenSaleCursor() : table_(kOpenSaleFolder, kOpenSaleTable) { table_.open(); }

    db::Table* operator->() { return &table_; }
    db::Table& operator*() { return table_; }

private:
    db::Table table_;
};

}  // namespace

std::vector<SaleTempLine> SaleTempTable::lines() const
{
    OpenSaleCursor saleTemp;
    return readSaleTemp(*saleTemp);
}

std::optional<SaleTempLine> SaleTempTable::line(int number) const
{
    OpenSaleCursor saleTemp;
    if (!saleTemp->findKey({number}))
        return std::nullopt;
    return readSaleTempLine(*saleTemp);
}

bool SaleTempTable::empty() const
{
    OpenSaleCursor saleTemp;
    return saleTemp->isEmpty();
}

void SaleTempTable::append(const LineValues& values)
{
    OpenSaleCursor saleTemp;
    saleTemp->append();
    setValues(*saleTemp, values);
    saleTemp->post();
}

bool SaleTempTable::change(int number, const LineValues& values)
{
    OpenSaleCursor saleTemp;
    // Without this check a missing Number would let the edit fall on some other line of the sale.
    if (!saleTemp->findKey({number}))
        return false;
    saleTemp->edit();
    setValues(*saleTemp, values);
    saleTemp->post();
    return true;
}

bool SaleTempTable::remove(int number)
{
    OpenSaleCursor saleTemp;
    if (!saleTemp->findKey({number}))
        return false;
    saleTemp->deleteRecord();
    return true;
}

// Takes no account of whether the lines were booked, so a caller must have read and written them
// first, as the completion does.
void SaleTempTable::clear() { db::Database::fromAlias(kOpenSaleFolder).emptyTable(kOpenSaleTable); }

db::Value typedText(std::string_view text) { return text.empty() ? db::Value{} : db::Value::text(std::string(text)); }

}  // namespace qem::till::core::sale
