#include "till/accounts/debtors/accountlists.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/accounts/ledger/debtoraccount.h"

#include <algorithm>
#include <optional>

namespace qem::debtors {

namespace {

// Every row of a PermData table (those `keep` accepts), the named fields as texts.
RowList listOf(std::string_view table, std::vector<std::string> titles, std::initializer_list<db::FieldName> fields,
               const std::function<bool(db::Table&)>& keep = {})
{
    RowList list{std::move(titles), {}};
    db::Table rows("PermData", table);
    rows.open();
    for (rows.first(); !rows.eof(); rows.next()) {
        if (keep && !keep(rows))
            continue;
        std::vector<std::string> row;
        for (const db::FieldName& f : fields)
            row.push_back(rows.fieldByName(f).asString());
        list.rows.push_back(std::move(row));
    }
    return list;
}

void sortByColumn(RowList& list, std::size_t column)
{
    std::ranges::stable_sort(list.rows, {}, [column](const std::vector<std::string>& row) { return row[column]; });
}

// Rows whose account number equals `accountNumber` as a value.
std::function<bool(db::Table&)> ofAccount(db::FieldName accNumField, const std::string& accountNumber)
{
    const std::optional<double> wanted = ledger::accountNumberOf(accountNumber);
    return [accNumField, wanted](db::Table& row) { return wanted && row.fieldByName(accNumField).asFloat() == *wanted; };
}

}  // namespace

RowList debtorSearchRows(bool alphabetical)
{
    namespace d = field::DebtMast;
    RowList list = listOf("DebtMast", {"Account Number", "Account Name"}, {d::AccNum, d::AccName});
    if (alphabetical)
        sortByColumn(list, 1);
    return list;
}

RowList firmClientRows(bool alphabetical)
{
    namespace c = field::DebMAZUB;
    RowList list = listOf("DebMAZUB", {"Account Number", "Account Name"}, {c::accnum, c::accname});
    if (alphabetical)
        sortByColumn(list, 1);
    return list;
}

RowList debtorListRows()
{
    namespace d = field::DebtMast;
    return listOf("DebtMast", {"Account Number", "Account Name", "Contact Person", "Telephone"},
                  {d::AccNum, d::AccName, d::Contact, d::Tel});
}

RowList vehicleRows(const std::string& accountNumber)
{
    namespace v = field::DebtVech;
    return listOf("DebtVech", {"Vehicle Registration", "Last Running OD"}, {v::VechReg, v::RunningOd},
                  ofAccount(v::AccNum, accountNumber));
}

RowList firmRecordRows(const std::string& client)
{
    namespace r = field::ZubRek;
    return listOf("ZubRek", {"Vehicle Registration", "Vat Nu"}, {r::vechreg, r::Driver},
                  [client](db::Table& row) { return row.fieldByName(r::accnum).asString() == client; });
}

RowList codCustomerRows()
{
    namespace c = field::CODMast;
    return listOf("CODMast", {"accnum", "accname"}, {c::AccNum, c::AccName});
}

RowList codVehicleRows(const std::string& accountNumber)
{
    namespace v = field::CODVech;
    return listOf("CODVech", {"vechreg"}, {v::VechReg}, ofAccount(v::AccNum, accountNumber));
}

}  // namespace qem::debtors
