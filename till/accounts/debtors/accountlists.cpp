/*
 * Builds each search's columns together with a function that fills the grid later. Nothing is read
 * when a RowList is made; calling rowsIn opens the PermData table afresh, sets order and filter
 * and loads the rows, so each call shows the table as it stands then. Pay types are the exception
 * and come from core::payment::listPayTypes.
 */
#include "till/accounts/debtors/accountlists.h"

#include "domain/accounts/debtoraccount.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/core/payment/paytypes.h"

#include <optional>

namespace qem::till::accounts::debtors {

namespace {

using tablemodel::TableModel;

// Every row of a PermData table that `keep` accepts, in the order `order` names (the primary key
// when it names none).
RowList listOf(std::string_view table, std::vector<tablemodel::GridColumn> columns, db::RecordFilter keep = {},
               std::function<std::string()> order = {})
{
    // The table name is captured as a view, so it must refer to text that outlives the RowList;
    // the callers pass literals. The function owns its keep and order.
    return {std::move(columns), [table, keep = std::move(keep), order = std::move(order)](TableModel& rows) {
                db::Table listed("PermData", table);
                // Asked at each listing, so a changed sort choice takes effect on the next call;
                // an empty name means the primary key.
                if (order)
                    listed.setIndexFieldNames(order());
                listed.open();
                if (keep)
                    listed.setFilter(keep);
                rows.load(listed);
            }};
}

// Rows whose account number equals `accountNumber` as a value.
db::RecordFilter ofAccount(db::FieldName accNumField, const std::string& accountNumber)
{
    // The text is turned into a number once, and a text that yields none makes the filter reject
    // every row, so the list is empty rather than unfiltered.
    const std::optional<double> wanted = domain::accounts::accountNumberOf(accountNumber);
    return [accNumField, wanted](db::Dataset& row) { return wanted && row.fieldByName(accNumField).asFloat() == *wanted; };
}

}  // namespace

RowList debtorSearchRows()
{
    namespace d = field::DebtMast;
    return listOf("DebtMast", {{d::AccNum, "Account Number"}, {d::AccName, "Account Name"}});
}

RowList firmClientRows(std::function<bool()> alphabetical)
{
    namespace c = field::DebMAZUB;
    return listOf("DebMAZUB", {{c::accnum, "Account Number"}, {c::accname, "Account Name"}}, {},
                  [alphabetical = std::move(alphabetical)] { return alphabetical() ? std::string(c::accname) : std::string(); });
}

RowList debtorListRows()
{
    namespace d = field::DebtMast;
    return listOf("DebtMast", {{d::AccNum, "Account Number"},
                               {d::AccName, "Account Name"},
                               {d::Contact, "Contact Person"},
                               {d::Tel, "Telephone"}});
}

RowList vehicleRows(const std::string& accountNumber)
{
    namespace v = field::DebtVech;
    return listOf("DebtVech", {{v::VechReg, "Vehicle Registration"}, {v::RunningOd, "Last Running OD"}},
                  ofAccount(v::AccNum, accountNumber));
}

RowList firmRecordRows(const std::string& client)
{
    namespace r = field::ZubRek;
    // Compared as exact text, unlike the vehicle lists, so a client written with different leading
    // zeros or spaces does not match.
    return listOf("ZubRek", {{r::vechreg, "Vehicle Registration"}, {r::Driver, "Vat Nu"}},
                  [client](db::Dataset& row) { return row.fieldByName(r::accnum).asString() == client; });
}

RowList codCustomerRows()
{
    namespace c = field::CODMast;
    return listOf("CODMast", {{c::AccNum, "accnum"}, {c::AccName, "accname"}});
}

RowList codVehicleRows(const std::string& accountNumber)
{
    namespace v = field::CODVech;
    return listOf("CODVech", {{v::VechReg, "vechreg"}}, ofAccount(v::AccNum, accountNumber));
}

RowList payTypeRows(std::optional<int> lastNumber)
{
    namespace p = field::PayType;
    return {{{p::Description, "Description"}},
            [lastNumber](TableModel& rows) { core::payment::listPayTypes(rows, lastNumber); }};
}

}  // namespace qem::till::accounts::debtors
