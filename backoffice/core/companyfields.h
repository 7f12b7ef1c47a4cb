#pragma once
// The company row's fields that the company window edits, as the texts its edits show and take.
// Every write goes through editCompany: one field changed in the row as stored.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qem::backoffice::core {

enum class CompanyField {
    Name,
    SAdress1,
    SAdress2,
    SAdress3,
    SCode,
    BAdress1,
    BAdress2,
    BAdress3,
    BCode,
    TelNumber,
    FaxNumber,
    VatNo,
    VAT,
    Period,
    InvoiceNumber,
    DebtorInvoice,
};
inline constexpr int kCompanyFieldCount = 16;

// The field's name in the table.
std::string_view companyFieldName(CompanyField field);
// The most characters an entry takes; 0 for the number fields.
int companyFieldWidth(CompanyField field);

// Every edited field's text, indexed by CompanyField; a blank number is empty.
using CompanyFieldTexts = std::array<std::string, kCompanyFieldCount>;

// Throws the engine's errors when the table cannot be read or has no row.
CompanyFieldTexts readCompanyFields();

// Stores the typed text in the field. A number field refuses a text that is not a number, and
// Period one outside 0..12 (0 is kept: the next start makes it 1): the result is the message and
// nothing is written. An empty number blanks the field. Throws the engine's errors.
std::optional<std::string> writeCompanyField(CompanyField field, std::string_view typed);

}  // namespace qem::backoffice::core
