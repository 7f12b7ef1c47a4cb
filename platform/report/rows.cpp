/*
 * Reads report rows by field name, whether they come from an open dataset, a table opened here or
 * vectors in memory. Moving goes through the base class, which has the subclass step and then
 * passes over the rows its filter rejects. Names are looked up without regard to ASCII letter
 * case, in tables that are filled on first use and serve the later lookups. The table ordering at
 * the end gives rows with equal sort values a fixed sequence.
 */
#include "platform/report/rows.h"

#include "platform/report/errors.h"
#include "platform/text/characters.h"

#include <algorithm>

namespace qem::report {

namespace {

// Empty parts are dropped: "a;;b;" gives a, then an empty part at position 0 that is skipped, then
// b, and the closing semicolon leaves nothing to read.
std::vector<std::string> splitFields(std::string_view list)
{
    std::vector<std::string> fields;
    while (!list.empty()) {
        const auto end = list.find(';');
        if (end != 0)
            fields.emplace_back(list.substr(0, end));
        if (end == std::string_view::npos)
            break;
        list.remove_prefix(end + 1);
    }
    return fields;
}

}  // namespace

bool Row::has(std::string_view field) const
{
    return source_.fieldIndex(field) >= 0;
}

db::Value Row::value(std::string_view field) const
{
    const int index = source_.fieldIndex(field);
    if (index < 0)
        throw ReportError("The field " + std::string(field) + " is not in " + source_.description());
    return source_.value(index);
}

text::Currency Row::money(std::string_view field) const
{
    // Hands the raw units over as they are, with no detour through text or floating point.
    return text::Currency::fromRaw(value(field).asMoney().units);
}

void RowSource::learnNames() const
{
    // Names are taken once, so a later change to the source's field names would not be noticed
    // here.
    if (!comparableNames_.empty())
        return;
    const auto& names = fieldNames();
    for (int index = 0; index < static_cast<int>(names.size()); ++index) {
        comparableNames_.push_back(text::upperAsciiLetters(names[index]));
        indexOfName_.emplace(comparableNames_.back(), index);
    }
}

int RowSource::fieldIndex(std::string_view name) const
{
    learnNames();
    const auto found = indexOfName_.find(text::upperAsciiLetters(name));
    return found == indexOfName_.end() ? -1 : found->second;
}

const std::string& RowSource::comparableName(int field) const
{
    learnNames();
    // A field of -1 turns into a huge index in the cast, so at() throws instead of reading outside
    // the list.
    return comparableNames_.at(static_cast<std::size_t>(field));
}

void RowSource::first()
{
    moveFirst();
    skipRejected();
}

void RowSource::next()
{
    moveNext();
    skipRejected();
}

void RowSource::skipRejected()
{
    if (!filtered())
        return;
    // The end is tested first, so the filter is not called past the last row. When no row passes,
    // the source stands at its end.
    while (!eof() && !filter_(row()))
        moveNext();
}

DatasetRows::DatasetRows(db::Dataset& dataset, std::string description)
    : dataset_(dataset), description_(std::move(description))
{
    // Checked before the field definitions are read. The names keep the order of those
    // definitions, and value() uses the same positions to index the current row.
    if (!dataset_.active())
        throw ReportError("The report's data, " + description_ + ", is not open");
    for (const db::FieldDef& field : dataset_.fieldDefs())
        names_.push_back(field.name);
}

db::Value DatasetRows::value(int field) const
{
    return dataset_.values().at(static_cast<std::size_t>(field));
}

void DatasetRows::moveFirst()
{
    dataset_.first();
}

namespace detail {

OpenedTable::OpenedTable(db::Database database, std::string_view name, std::string_view order)
    : table(std::move(database), name)
{
    table.open();
    if (!order.empty())
        orderWithKeyTies(table, order);
}

}  // namespace detail

// DatasetRows refuses a dataset that is not open, so the OpenedTable base has to open the table
// before DatasetRows is constructed.
TableRows::TableRows(db::Database database, std::string_view table, std::string_view order)
    : OpenedTable(std::move(database), table, order), DatasetRows(OpenedTable::table, "the table " + std::string(table))
{
}

MemoryRows::MemoryRows(std::vector<std::string> fields, std::vector<std::vector<db::Value>> rows,
                       std::string description)
    : fields_(std::move(fields)), rows_(std::move(rows)), description_(std::move(description))
{
}

db::Value MemoryRows::value(int field) const
{
    // Past the last row, or with no rows, a default value comes back; on a row, a field number out
    // of range makes at() throw.
    if (eof())
        return {};
    return rows_[at_].at(static_cast<std::size_t>(field));
}

void MemoryRows::moveNext()
{
    // Stops at the row count, so further calls at the end change nothing.
    if (at_ < rows_.size())
        ++at_;
}

// Adds the primary key fields not yet in the list, so that rows with equal sort values are still
// told apart. With the key No, "Date" becomes "Date;No", while "date;no" stays as it is because
// names are compared without regard to case. An empty list gives the primary key alone.
void orderWithKeyTies(db::Table& table, std::string_view fields)
{
    std::vector<std::string> order = splitFields(fields);
    const auto named = [&order](const std::string& key) {
        return std::any_of(order.begin(), order.end(), [&key](const std::string& field) { return text::upperAsciiLetters(field) == text::upperAsciiLetters(key); });
    };
    for (const std::string& key : table.layout().primaryKey)
        if (!named(key))
            order.push_back(key);
    std::string list;
    for (const std::string& field : order)
        list += (list.empty() ? "" : ";") + field;
    table.setIndexFieldNames(list);
}

}  // namespace qem::report
