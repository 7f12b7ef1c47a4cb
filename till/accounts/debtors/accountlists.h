#pragma once
// The rows the account windows' searches list: accounts, vehicles, COD customers and the firm's
// clients and records, each with its columns' titles, in the order the search shows them.

#include <string>
#include <vector>

namespace qem::debtors {

struct RowList {
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows;
};

// "Account Number", "Account Name": every account by number or, `alphabetical`, by name.
RowList debtorSearchRows(bool alphabetical);
// The same columns over the firm's clients.
RowList firmClientRows(bool alphabetical);
// "Account Number", "Account Name", "Contact Person", "Telephone": the debtor window's search.
RowList debtorListRows();
// "Vehicle Registration", "Last Running OD": the vehicles of the account (compared as values).
RowList vehicleRows(const std::string& accountNumber);
// "Vehicle Registration", "Vat Nu": the firm's records of the client.
RowList firmRecordRows(const std::string& client);
// "accnum", "accname": the COD customers; "vechreg": the vehicles of one of them.
RowList codCustomerRows();
RowList codVehicleRows(const std::string& accountNumber);

}  // namespace qem::debtors
