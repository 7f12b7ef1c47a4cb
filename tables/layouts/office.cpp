/*
 * Describes the company row and the table of attendants and cashiers, both kept in PermData. Parts
 * of the two lists are generated, the company's from the number of shop tills and the attendants'
 * from the list of rights, so changing either source changes a table's shape without an edit here.
 */
#include "tables/layouts/groups.h"

#include "tables/attendrights.h"
#include "tables/layouts/fields.h"
#include "tables/layouts/fieldlist.h"
#include "tables/password/passwordhash.h"

#include <string>

namespace qem::tables::layouts {

namespace {

using namespace fields;


// The single company row: the site, its counters and the open shift of every till.
db::TableLayout company()
{
    // 21 fields here, 10 shift numbers and 33 reserves make 64. One more shop till would make 65
    // unless the reserves go down to 32.
    std::vector<db::FieldDef> fields{
        alpha("Name", 30),
        alpha("SAdress1", 30),
        alpha("SAdress2", 30),
        alpha("SAdress3", 20),
        alpha("SCode", 4),
        alpha("BAdress1", 30),
        alpha("BAdress2", 30),
        alpha("BAdress3", 20),
        alpha("BCode", 4),
        alpha("TelNumber", 12),
        alpha("FaxNumber", 12),
        alpha("VatNo", 20),
        longInt("VAT"),
        longInt("Period"),
        logical("MonthE"),
        logical("OpenDebtors"),
        number("InvoiceNumber"),
        number("DebtorInvoice"),
        number("DebtorReceipt"),
        number("ShiftNumber"),
        number("ShiftNumberFC2"),
    };
    for (int till = 1; till <= kShopTills; ++till)
        fields.push_back(number("ShiftNumberPos" + std::to_string(till)));
    return {"Company", 1, withReserves(std::move(fields), 33), {}, {}};
}

// Attendants and cashiers. The password field holds a salted hash, never the password itself.
db::TableLayout attend()
{
    // The password width comes from the hashing code, so a longer stored form widens this field
    // with it.
    std::vector<db::FieldDef> fields{
        number("AttendantNo"),
        alpha("AttendantName", 12),
        alpha("AttendantSurname", 15),
        alpha("Password", password::kStoredHashWidth),
        alpha("Description", 50),
        alpha("TagNumber", 12),
        logical("Status"),
    };
    // Each right becomes a logical field bearing the right's own name. There are no reserves to
    // absorb a change, so a right added or removed changes the field count directly.
    for (const auto right : kAttendRights)
        fields.push_back(logical(std::string(right)));
    fields.push_back(alpha("LogNumber", 12));
    fields.push_back(logical("LogOk"));
    fields.push_back(money("SaleTotal"));
    fields.push_back(money("CarTotal"));
    fields.push_back(number("LiterTotal"));
    return {"Attend",
            1,
            std::move(fields),
            {"AttendantNo"},
            {index("AttName", {"AttendantName"}), index("TagNum", {"TagNumber"})}};
}

}  // namespace

std::vector<TableEntry> officeLayouts()
{
    return {
        {Folder::PermData, company()},
        {Folder::PermData, attend()},
    };
}

}  // namespace qem::tables::layouts
