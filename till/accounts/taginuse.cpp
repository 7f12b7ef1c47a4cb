#include "till/accounts/taginuse.h"

#include "platform/db/table.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"

#include <exception>
#include <functional>

namespace qem::accounts {

namespace {

struct TagHolder {
    std::string_view table;
    db::FieldName tagField;
    std::string_view warning;
};

constexpr TagHolder TagHolders[] = {
    {"Attend", field::Attend::TagNumber, "Tag number all ready in use. Check Attendants"},
    {"DebtMast", field::DebtMast::TagNumber, "Tag number all ready in use. Check Debtors"},
    {"DebtVech", field::DebtVech::TagNumber, "Tag number all ready in use. Check Vehicles"},
};

// The first row of the table whose TagNumber is the tag and that `counts`; the scan's failures
// count as no row.
bool holdsTag(const TagHolder& holder, std::string_view tag, const std::function<bool(db::Table&)>& counts,
              std::string* attendantNo = nullptr)
{
    try {
        db::Table rows("PermData", holder.table);
        rows.open();
        for (rows.first(); !rows.eof(); rows.next()) {
            if (rows.fieldByName(holder.tagField).asString() != tag || !counts(rows))
                continue;
            if (attendantNo)
                *attendantNo = floatToStr(rows.fieldByName(field::Attend::AttendantNo).asFloat());
            return true;
        }
    } catch (const std::exception&) {
        // An unreadable table holds no tag.
    }
    return false;
}

}  // namespace

bool TagInUse(std::string_view tag, ui::Prompter& prompter, std::optional<std::int64_t> exceptAttendant)
{
    if (tag.empty())
        return false;
    const auto otherAttendant = [&](db::Table& row) {
        return !exceptAttendant || row.fieldByName(field::Attend::AttendantNo).asInteger() != *exceptAttendant;
    };
    const auto anyRow = [](db::Table&) { return true; };
    for (const TagHolder& holder : TagHolders) {
        const bool attendants = &holder == &TagHolders[0];
        if (holdsTag(holder, tag, attendants ? std::function<bool(db::Table&)>(otherAttendant) : anyRow)) {
            prompter.warning(std::string(holder.warning));
            return true;
        }
    }
    return false;
}

std::optional<std::string> attendantOfTag(std::string_view tag)
{
    std::string number;
    if (tag.empty() || !holdsTag(TagHolders[0], tag, [](db::Table&) { return true; }, &number))
        return std::nullopt;
    return number;
}

}  // namespace qem::accounts
