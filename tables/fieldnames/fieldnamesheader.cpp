#include "tables/fieldnames/fieldnamesheader.h"

#include "tables/folder.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace qem::field {
namespace {

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A name the code can spell: only letters, digits and '_' pass, and a leading digit gets '_'.
std::string identifier(std::string_view name)
{
    if (name.empty() || !std::ranges::all_of(name, isWordCharacter))
        throw std::invalid_argument("\"" + std::string(name) + "\" cannot be spelled as a name in the code");
    return std::isdigit(static_cast<unsigned char>(name.front())) ? "_" + std::string(name) : std::string(name);
}

bool sameFields(const db::TableLayout& a, const db::TableLayout& b)
{
    return std::ranges::equal(a.fields, b.fields, [](const db::FieldDef& x, const db::FieldDef& y) {
        return x.name == y.name;
    });
}

// "Stock3" -> "Stock"; a name without a trailing number stays as it is.
std::string_view withoutNumber(std::string_view name)
{
    const auto end = name.find_last_not_of("0123456789");
    return end == std::string_view::npos ? name : name.substr(0, end + 1);
}

struct TableGroup {
    std::string name;
    std::vector<const tables::layouts::TableEntry*> entries;  // one per folder the table lives in
};

std::vector<TableGroup> groupByName(std::span<const tables::layouts::TableEntry> tables)
{
    std::vector<TableGroup> groups;
    for (const tables::layouts::TableEntry& entry : tables) {
        auto group = std::ranges::find(groups, entry.layout.name, &TableGroup::name);
        if (group == groups.end())
            group = groups.insert(groups.end(), TableGroup{entry.layout.name, {}});
        group->entries.push_back(&entry);
    }
    return groups;
}

bool isNumberedCopy(const TableGroup& group, const std::vector<TableGroup>& groups)
{
    const std::string_view base = withoutNumber(group.name);
    if (base == group.name)
        return false;
    const auto original = std::ranges::find(groups, base, &TableGroup::name);
    return original != groups.end() &&
           std::ranges::all_of(group.entries, [&](const tables::layouts::TableEntry* copy) {
               return sameFields(copy->layout, original->entries.front()->layout);
           });
}

bool hasField(const db::TableLayout& layout, std::string_view name)
{
    return std::ranges::any_of(layout.fields, [&](const db::FieldDef& field) { return field.name == name; });
}

void appendField(std::string& out, const db::FieldDef& field)
{
    out += "inline constexpr db::FieldName " + identifier(field.name) + "{\"" + field.name + "\"};\n";
}

// The fields every folder's layout has go in the table's namespace; the others in a namespace
// of each folder whose layout has them.
void appendGroup(std::string& out, const TableGroup& group)
{
    const auto inEveryLayout = [&](const db::FieldDef& field) {
        return std::ranges::all_of(group.entries, [&](const tables::layouts::TableEntry* entry) {
            return hasField(entry->layout, field.name);
        });
    };
    out += "namespace " + identifier(group.name) + " {\n";
    for (const db::FieldDef& field : group.entries.front()->layout.fields)
        if (inEveryLayout(field))
            appendField(out, field);
    for (const tables::layouts::TableEntry* entry : group.entries) {
        if (std::ranges::all_of(entry->layout.fields, inEveryLayout))
            continue;
        const std::string folder(aliasName(entry->folder));
        out += "namespace " + folder + " {\n";
        for (const db::FieldDef& field : entry->layout.fields)
            if (!inEveryLayout(field))
                appendField(out, field);
        out += "}  // namespace " + folder + "\n";
    }
    out += "}  // namespace " + identifier(group.name) + "\n\n";
}

}  // namespace

std::string fieldNamesHeader(std::span<const tables::layouts::TableEntry> tables)
{
    std::string out =
        "#pragma once\n"
        "// Generated at build time from the table layouts in tables/layouts: do not edit. One constant\n"
        "// per field; see tables/fieldnames/fieldnamesheader.h for how the names are formed.\n\n"
        "#include \"platform/db/fieldname.h\"\n\n"
        "namespace qem::field {\n\n";
    const std::vector<TableGroup> groups = groupByName(tables);
    for (const TableGroup& group : groups)
        if (!isNumberedCopy(group, groups))
            appendGroup(out, group);
    out += "}  // namespace qem::field\n";
    return out;
}

}  // namespace qem::field
