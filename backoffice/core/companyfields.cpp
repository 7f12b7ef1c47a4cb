/*
 * Turns the company row's columns into texts and typed texts back into columns. One table,
 * kFields, pairs each CompanyField with its column name, entry width and a pointer to the row's
 * member; the type of that pointer decides how a value is shown, parsed and checked. Reading
 * visits every entry over one stored row, while writing visits a single entry and hands the parsed
 * value to editCompany.
 */
#include "backoffice/core/companyfields.h"

#include "backoffice/core/company.h"
#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"
#include "tables/rows/company.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace qem::backoffice::core {

namespace {

namespace fc = field::Company;

using TextMember = std::string row::Company::*;
using WholeMember = std::optional<std::int32_t> row::Company::*;
using RealMember = std::optional<double> row::Company::*;

struct FieldSpec {
    db::FieldName name;
    int width;  // entry width of a text field
    // The alternative held here sets the field's rules: a string member takes the text as it is,
    // the two optional kinds take a number or a blank.
    std::variant<TextMember, WholeMember, RealMember> member;
};

// In the order of CompanyField.
constexpr std::array<FieldSpec, kCompanyFieldCount> kFields{{
    {fc::Name, 30, &row::Company::Name},
    {fc::SAdress1, 30, &row::Company::SAdress1},
    {fc::SAdress2, 30, &row::Company::SAdress2},
    {fc::SAdress3, 20, &row::Company::SAdress3},
    {fc::SCode, 4, &row::Company::SCode},
    {fc::BAdress1, 30, &row::Company::BAdress1},
    {fc::BAdress2, 30, &row::Company::BAdress2},
    {fc::BAdress3, 20, &row::Company::BAdress3},
    {fc::BCode, 4, &row::Company::BCode},
    {fc::TelNumber, 12, &row::Company::TelNumber},
    {fc::FaxNumber, 12, &row::Company::FaxNumber},
    {fc::VatNo, 20, &row::Company::VatNo},
    {fc::VAT, 0, &row::Company::VAT},
    {fc::Period, 0, &row::Company::Period},
    {fc::InvoiceNumber, 0, &row::Company::InvoiceNumber},
    {fc::DebtorInvoice, 0, &row::Company::DebtorInvoice},
}};

constexpr int kLastPeriod = 12;

// at() throws std::out_of_range for a value that is not one of the enum's.
const FieldSpec& specOf(CompanyField field)
{
    return kFields.at(static_cast<std::size_t>(field));
}

std::string textOf(const std::string& value) { return value; }
std::string textOf(const std::optional<std::int32_t>& value) { return value ? std::to_string(*value) : std::string(); }
std::string textOf(const std::optional<double>& value) { return value ? text::floatToStr(*value) : std::string(); }

// Nothing when the text is not a number of that kind.
template <typename Number>
std::optional<Number> parsedNumber(std::string_view typed)
{
    // Number is the value type of the member's optional, so the branch not taken is never compiled
    // for it.
    if constexpr (std::is_same_v<Number, double>)
        return text::tryStrToFloat(typed);
    else
        return text::tryStrToInt(typed);
}

std::string notANumber(std::string_view typed)
{
    return "'" + std::string(typed) + "' is not a valid number.";
}

// The period the next start can take; 0 is made 1 there.
std::optional<std::string> refusedPeriod(const std::optional<std::int32_t>& period)
{
    if (period && (*period < 0 || *period > kLastPeriod))
        return "The period must be a number from 0 to 12.";
    return std::nullopt;
}

}  // namespace

std::string_view companyFieldName(CompanyField field)
{
    return specOf(field).name;
}

int companyFieldWidth(CompanyField field)
{
    return specOf(field).width;
}

CompanyFieldTexts readCompanyFields()
{
    const row::Company stored = readCompany();
    CompanyFieldTexts texts;
    // i is both the place in kFields and the value of the CompanyField, so the texts come out in
    // enum order.
    for (std::size_t i = 0; i < kFields.size(); ++i)
        std::visit([&](auto member) { texts[i] = textOf(stored.*member); }, kFields[i].member);
    return texts;
}

std::optional<std::string> writeCompanyField(CompanyField field, std::string_view typed)
{
    return std::visit(
        [&](auto member) -> std::optional<std::string> {
            using Value = std::remove_reference_t<decltype(std::declval<row::Company>().*member)>;
            // Stays an empty optional when nothing is typed into a number field; that blank is
            // stored, not a 0.
            Value value{};
            if constexpr (std::is_same_v<Value, std::string>) {
                value = std::string(typed);
            } else if (!typed.empty()) {
                value = parsedNumber<typename Value::value_type>(typed);
                if (!value)
                    return notANumber(typed);
            }
            // refusedPeriod takes whole numbers only, so the type is tested at compile time and
            // the field itself at run time. "13" is refused, "12" and "0" go through, and a blank
            // period passes too.
            if constexpr (std::is_same_v<Value, std::optional<std::int32_t>>) {
                if (field == CompanyField::Period) {
                    if (auto refused = refusedPeriod(value))
                        return refused;
                }
            }
            // Reached only with an accepted value, so a refusal never opens the table. The row is
            // read afresh and just this member is replaced.
            editCompany([&](row::Company& row) { row.*member = value; });
            return std::nullopt;
        },
        specOf(field).member);
}

}  // namespace qem::backoffice::core
