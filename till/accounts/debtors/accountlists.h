#pragma once
// The rows the account windows' searches list: accounts, vehicles, COD customers and the firm's
// clients and records, each with its columns, in the order the search shows them.

#include "common/tablemodel/tablemodel.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qem::till::accounts::debtors {

struct RowList {
    std::vector<tablemodel::GridColumn> columns;
    // Lists the rows as they stand in the table.
    std::function<void(tablemodel::TableModel& rows)> rowsIn;
};

// "Account Number", "Account Name": every account by number.
RowList debtorSearchRows();
// The same columns over the firm's clients, by name while `alphabetical` says so.
RowList firmClientRows(std::function<bool()> alphabetical);
// "Account Number", "Account Name", "Contact Person", "Telephone": the debtor window's search.
RowList debtorListRows();
// "Vehicle Registration", "Last Running OD": the vehicles of the account (compared as values).
RowList vehicleRows(const std::string& accountNumber);
// "Vehicle Registration", "Vat Nu": the firm's records of the client.
RowList firmRecordRows(const std::string& client);
// "accnum", "accname": the COD customers; "vechreg": the vehicles of one of them.
RowList codCustomerRows();
RowList codVehicleRows(const std::string& accountNumber);
// "Description": the shift's pay types; with `lastNumber`, those numbered 1 to it.
RowList payTypeRows(std::optional<int> lastNumber = std::nullopt);

}  // namespace qem::till::accounts::debtors
