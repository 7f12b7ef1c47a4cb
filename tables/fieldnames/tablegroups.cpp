/*
 * Collects the layouts that share a table name into one group and leaves out groups that repeat
 * another table under a number. groupByName builds the full list in order of first appearance, and
 * namedTables tests each group against that whole list, so a copy is recognised even when it comes
 * before its original. Groups hold pointers to the caller's entries, which must outlive them.
 * Separately, identifier() turns table and field names into C++ names.
 */
#include "tables/fieldnames/tablegroups.h"

#include "tables/names.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace qem::field {
namespace {

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool sameFields(const db::TableLayout& a, const db::TableLayout& b)
{
    return std::ranges::equal(a.fields, b.fields, [](const db::FieldDef& x, const db::FieldDef& y) {
        return x.name == y.name;
    });
}

// Stricter than sameFields because member types follow the kind: the same field as Short in one
// folder and Long in another needs two structs.
bool sameFieldsAndKinds(const db::TableLayout& a, const db::TableLayout& b)
{
    return std::ranges::equal(a.fields, b.fields, [](const db::FieldDef& x, const db::FieldDef& y) {
        return x.name == y.name && x.kind == y.kind;
    });
}

// Field names compare without regard to case, as the engine finds fields by name.
bool hasField(const db::TableLayout& layout, std::string_view name)
{
    return std::ranges::any_of(layout.fields, [&](const db::FieldDef& field) { return tables::sameName(field.name, name); });
}

// "Stock3" -> "Stock"; a name without a trailing number stays as it is.
std::string_view withoutNumber(std::string_view name)
{
    // SalesPOS10 loses both digits and becomes SalesPOS. A name made of digits alone gives npos
    // and is kept whole instead of shrinking to nothing.
    const auto end = name.find_last_not_of("0123456789");
    return end == std::string_view::npos ? name : name.substr(0, end + 1);
}

std::vector<TableGroup> groupByName(std::span<const tables::layouts::TableEntry> tables)
{
    std::vector<TableGroup> groups;
    for (const tables::layouts::TableEntry& entry : tables) {
        auto group = std::ranges::find(groups, entry.layout.name, &TableGroup::name);
        // Growing the vector can invalidate the old iterator, so the one insert returns is used
        // for the push below.
        if (group == groups.end())
            group = groups.insert(groups.end(), TableGroup{entry.layout.name, {}});
        group->entries.push_back(&entry);
    }
    return groups;
}

// The table a numbered copy copies: the one named without the number, or, when there is none, the
// first numbered table of that name (SalesPOS1 for SalesPOS2 .. SalesPOS10).
std::vector<TableGroup>::const_iterator copiedTable(std::string_view base, const std::vector<TableGroup>& groups)
{
    const auto unnumbered = std::ranges::find(groups, base, &TableGroup::name);
    if (unnumbered != groups.end())
        return unnumbered;
    return std::ranges::find(groups, base, [](const TableGroup& group) { return withoutNumber(group.name); });
}

bool isNumberedCopy(const TableGroup& group, const std::vector<TableGroup>& groups)
{
    const std::string_view base = withoutNumber(group.name);
    if (base == group.name)
        return false;
    const auto copied = copiedTable(base, groups);
    // Without a plain SalesPOS, SalesPOS1 finds itself as the original, and the name test keeps
    // it. SalesPOS2 then finds SalesPOS1 and counts as a copy if its fields in each of its folders
    // match the original's first layout.
    return copied != groups.end() && copied->name != group.name &&
           std::ranges::all_of(group.entries, [&](const tables::layouts::TableEntry* copy) {
               return sameFields(copy->layout, copied->entries.front()->layout);
           });
}

}  // namespace

bool TableGroup::inEveryLayout(const db::FieldDef& field) const
{
    return std::ranges::all_of(entries, [&](const tables::layouts::TableEntry* entry) {
        return hasField(entry->layout, field.name);
    });
}

bool TableGroup::variesByFolder() const
{
    // The first entry is also compared with itself, so a table in a single folder never varies.
    return std::ranges::any_of(entries, [&](const tables::layouts::TableEntry* entry) {
        return !sameFieldsAndKinds(entry->layout, entries.front()->layout);
    });
}

std::string identifier(std::string_view name)
{
    // Emptiness is tested first because front() below needs a character. "Sub Total" throws for
    // its space, while "30Days" passes and becomes "_30Days".
    if (name.empty() || !std::ranges::all_of(name, isWordCharacter))
        throw std::invalid_argument("\"" + std::string(name) + "\" cannot be spelled as a name in the code");
    return std::isdigit(static_cast<unsigned char>(name.front())) ? "_" + std::string(name) : std::string(name);
}

std::vector<TableGroup> namedTables(std::span<const tables::layouts::TableEntry> tables)
{
    const std::vector<TableGroup> groups = groupByName(tables);
    std::vector<TableGroup> named;
    for (const TableGroup& group : groups)
        if (!isNumberedCopy(group, groups))
            named.push_back(group);
    return named;
}

}  // namespace qem::field
