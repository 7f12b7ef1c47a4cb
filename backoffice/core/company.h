#pragma once
// The site's company row (PermData `Company`) as the back office reads and writes it. The tills
// and the configuration program write other fields of the same row, so the back office edits it
// only through editCompany: the row as stored, changed and written back whole.

#include "tables/rows/company.h"

#include <functional>
#include <string>

namespace qem::backoffice::core {

struct CompanyStartValues {
    int period = 1;
    int vatPercent = 0;
    std::string name;
};

// The row as stored. Throws the engine's errors when the table cannot be read or has no row.
row::Company readCompany();

// Period, VAT rate and name; a Period of 0 is stored as 1 and read as 1. Throws the engine's
// errors when the table cannot be read or has no row.
CompanyStartValues readCompanyForStart();

// Reads the row, lets `change` edit it and writes it back, in one transaction. Throws the
// engine's errors; nothing is written then.
void editCompany(const std::function<void(row::Company&)>& change);

}  // namespace qem::backoffice::core
