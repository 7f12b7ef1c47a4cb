/*
 * Finds out whether a tag number is already held, and by which attendant. Both public look-ups go
 * through holdsTag, which runs one holder's query and answers yes, no or, when the database
 * throws, nothing. TagInUse turns nothing into a refusal with a warning, while attendantOfTag
 * reports it as checked false, so neither mistakes an unreadable table for a free tag.
 */
#include "till/accounts/taginuse.h"

#include "platform/db/query.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"

#include <exception>
#include <functional>

namespace qem::till::accounts {

namespace {

struct TagHolder {
    const char* rowsOfTag;  // the holder's rows whose tag is exactly the parameter
    std::string_view warning;
};

// The order is the order of the search, and the attendants must stay first: TagInUse and
// attendantOfTag both pick them by index 0.
constexpr TagHolder TagHolders[] = {
    {"select * from Attend where TagNumber = ? order by AttendantNo", "Tag number all ready in use. Check Attendants"},
    {"select * from DebtMast where TagNumber = ?", "Tag number all ready in use. Check Debtors"},
    {"select * from DebtVech where TagNumber = ?", "Tag number all ready in use. Check Vehicles"},
};

// Whether the holder has a row whose TagNumber is the tag and that `counts`; nothing when the
// table cannot be read.
std::optional<bool> holdsTag(const TagHolder& holder, std::string_view tag,
                             const std::function<bool(db::Dataset&)>& counts, std::string* attendantNo = nullptr)
{
    try {
        db::Query rows("PermData", holder.rowsOfTag);
        rows.setParam(1, db::Value::text(std::string(tag)));
        rows.open();
        for (; !rows.eof(); rows.next()) {
            if (!counts(rows))
                continue;
            // The field read here is one of Attend's, so attendantNo may be passed with that
            // holder alone.
            if (attendantNo)
                *attendantNo = text::floatToStr(rows.fieldByName(field::Attend::AttendantNo).asFloat());
            return true;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return false;
}

}  // namespace

bool TagInUse(std::string_view tag, ui::Prompter& prompter, std::optional<std::int64_t> exceptAttendant)
{
    if (tag.empty())
        return false;
    const auto otherAttendant = [&](db::Dataset& row) {
        // With exceptAttendant 5, a tag on 5 alone is passed over and the accounts are searched
        // next; on 5 and 9, row 9 counts.
        return !exceptAttendant || row.fieldByName(field::Attend::AttendantNo).asInteger() != *exceptAttendant;
    };
    const auto anyRow = [](db::Dataset&) { return true; };
    for (const TagHolder& holder : TagHolders) {
        const bool attendants = &holder == &TagHolders[0];
        const auto held = holdsTag(holder, tag, attendants ? std::function<bool(db::Dataset&)>(otherAttendant) : anyRow);
        if (!held) {
            prompter.warning(std::string(TagNotChecked));
            return true;
        }
        if (*held) {
            prompter.warning(std::string(holder.warning));
            return true;
        }
    }
    return false;
}

AttendantOfTag attendantOfTag(std::string_view tag)
{
    if (tag.empty())
        return {};
    std::string number;
    const auto held = holdsTag(TagHolders[0], tag, [](db::Dataset&) { return true; }, &number);
    if (!held)
        return {false, std::nullopt};
    return {true, *held ? std::optional(number) : std::nullopt};
}

}  // namespace qem::till::accounts
