/*
 * Reads and edits the single Company row. A plain read opens the table by its alias, while an edit
 * opens it on a database held in a transaction, so that reading and writing back belong together.
 */
#include "backoffice/core/company.h"

#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"

namespace qem::backoffice::core {

namespace {

constexpr std::string_view kPermData = "PermData";
constexpr std::string_view kCompany = "Company";

// The one row, read; throws db::DbError when the table is empty.
row::Company readRow(db::Table& company)
{
    if (company.eof())
        throw db::DbError("Company holds no row");
    return row::Company::read(company);
}

}  // namespace

void editCompany(const std::function<void(row::Company&)>& change)
{
    const auto database = db::Database::fromAlias(kPermData);
    db::Transaction work({database});
    db::Table company(database, kCompany);
    company.open();
    row::Company changed = readRow(company);
    // Runs before edit(), so a change that throws leaves the row untouched.
    change(changed);
    company.edit();
    changed.write(company);
    company.post();
    company.close();
    work.commit();
}

row::Company readCompany()
{
    db::Table company(kPermData, kCompany);
    company.open();
    row::Company stored = readRow(company);
    company.close();
    return stored;
}

CompanyStartValues readCompanyForStart()
{
    const row::Company stored = readCompany();
    if (stored.Period.value_or(0) == 0)
        editCompany([](row::Company& row) { row.Period = 1; });
    // stored was read before the correction, so the 1 is put in here again. A blank Period counts
    // as 0.
    return {stored.Period.value_or(0) == 0 ? 1 : *stored.Period, stored.VAT.value_or(0), stored.Name};
}

}  // namespace qem::backoffice::core
