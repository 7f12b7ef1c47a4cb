/*
 * Finds rows by key or by field values, and sets or lifts the range and the filter. The look-ups
 * and setRange() call checkBrowseMode() first, so a pending edit is posted or cancelled before the
 * cursor moves. The look-ups read through fetch(), so a row outside the range or refused by the
 * filter is not found. When nothing matches, findKey() and locate() return false and keep the
 * current page, while findNearest() goes to the last row.
 */
#include "platform/db/table.h"

#include "platform/db/detail/backend.h"
#include "platform/db/detail/conversion.h"
#include "platform/db/detail/schema.h"
#include "platform/db/errors.h"
#include "platform/db/tablecursor.h"

#include <algorithm>

// Look-ups, ranges and filters: each asks the backend for the rows it needs and then positions the
// cursor on the first of them.

namespace qem::db {

using detail::Relation;

bool Table::findKey(const std::vector<Value>& key) {
    requireActive();
    checkBrowseMode();
    auto& c = *cursor_;
    const std::vector<Value> values = c.keyValues(key);
    std::string where;
    std::vector<Value> binds;
    // Only the leading fields that the key gives are compared, so one value on an order of two
    // fields finds the first row with that value.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) where += " AND ";
        where += detail::equalTo(c.order[i], values[i], binds);
    }
    auto fetched = c.fetch({where, binds}, {}, false, *this);
    if (fetched.rows.empty()) return false;
    showPage(std::move(fetched), false, false);
    // The fetch ended at the last match, which need not be the last row of the table. Without
    // this, a move past the matches could stop as if the table ended there.
    cursor_->endsAtLast = false;
    return true;
}

void Table::findNearest(const std::vector<Value>& key) {
    requireActive();
    checkBrowseMode();
    auto& c = *cursor_;
    std::vector<Value> values = c.keyValues(key);
    // A blank sorts first, so "at or after blank" puts no condition on that field or the next.
    const auto blank = std::ranges::find_if(values, [](const Value& v) { return v.isNull(); });
    // {41, blank, 7} becomes {41}. A blank in front leaves no value at all, and the page then
    // starts at the first row.
    values.erase(blank, values.end());
    Condition position;
    position.sql = detail::comparison(c.order, values, Relation::AtOrAfter, position.binds);
    auto fetched = c.fetch({}, std::move(position), false, *this);
    if (fetched.rows.empty())
        last();
    else
        showPage(std::move(fetched), false, values.empty());
}

bool Table::locate(std::string_view fields, const std::vector<Value>& values, LocateOptions options) {
    requireActive();
    checkBrowseMode();
    auto& c = *cursor_;
    const std::vector<std::string> names = splitFields(fields);
    if (names.size() != values.size())
        throw DbError("Locate on " + std::to_string(names.size()) + " fields with " + std::to_string(values.size()) +
                      " values");
    std::string where;
    std::vector<Value> binds;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int position = detail::fieldPosition(c.layout, names[i]);
        if (position < 0) throw NoSuchField("Field '" + names[i] + "' not found in " + c.layout.name);
        const FieldDef& field = c.layout.fields[static_cast<std::size_t>(position)];
        const std::string column = detail::quoteIdentifier(field.name);
        const bool text = isText(field.kind);
        const bool folded = options.caseInsensitive && text;
        if (i) where += " AND ";
        // Partial matching applies to text only; a number or a blank value takes the whole
        // comparison below.
        if (options.partialKey && text && !values[i].isNull()) {
            const std::string prefix = values[i].asString();
            std::int64_t characters = 0;
            // Counts characters, not bytes, as substr() does on text. UTF-8 continuation bytes
            // have the top bits 10 and are skipped, so the pair C3 A9 counts as one.
            for (unsigned char ch : prefix) characters += (ch & 0xC0) != 0x80;
            const std::string head = "substr(" + column + ", 1, ?)";
            const std::string parameter = folded ? std::string(detail::dialect().foldedParameter()) : "?";
            where += (folded ? detail::dialect().foldedOperand(head) : head) + " = " + parameter;
            // The count goes first because its parameter stands inside `head`, left of the prefix.
            binds.push_back(Value::integer(characters));
            binds.push_back(Value::text(prefix));
        } else {
            where += detail::equalTo({column, position, folded}, detail::toFieldKind(field, values[i]), binds);
        }
    }
    auto fetched = c.fetch({where, binds}, {}, false, *this);
    if (fetched.rows.empty()) return false;
    // Only the match is known to be here; the rows around it are read when the cursor moves.
    positionOn(std::move(fetched.rows.front()));
    return true;
}

void Table::setRange(const std::vector<Value>& low, const std::vector<Value>& high) {
    requireActive();
    checkBrowseMode();
    auto& c = *cursor_;
    // Both keys are converted before the old range is replaced, so a key that is too long throws
    // and leaves the range as it was.
    c.range.emplace(c.keyValues(low), c.keyValues(high));
    first();
}

void Table::cancelRange() {
    auto& c = *cursor_;
    c.range.reset();
    if (!active()) return;
    // Keeps the cursor on its row while the rows outside the range come back around it. The row is
    // copied because the pointer leads into the cursor's own page.
    if (const Row* row = c.current())
        positionOn(Row(*row));
    else
        first();
}

void Table::setFilter(RecordFilter filter) {
    cursor_->filter = std::move(filter);
    // On a closed table the filter is only stored, and applies once the table is opened.
    if (active()) first();
}

void Table::clearFilter() {
    auto& c = *cursor_;
    c.filter = nullptr;
    if (!active()) return;
    if (const Row* row = c.current())
        positionOn(Row(*row));
    else
        first();
}

}  // namespace qem::db
