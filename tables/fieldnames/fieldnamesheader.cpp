#include "tables/fieldnames/fieldnamesheader.h"

#include "tables/fieldnames/tablegroups.h"
#include "tables/folder.h"

#include <algorithm>

namespace qem::field {
namespace {

void appendField(std::string& out, const db::FieldDef& field)
{
    out += "inline constexpr db::FieldName " + identifier(field.name) + "{\"" + field.name + "\"};\n";
}

// The fields every folder's layout has go in the table's namespace; the others in a namespace
// of each folder whose layout has them.
void appendGroup(std::string& out, const TableGroup& group)
{
    const auto inEveryLayout = [&](const db::FieldDef& field) { return group.inEveryLayout(field); };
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
    for (const TableGroup& group : namedTables(tables))
        appendGroup(out, group);
    out += "}  // namespace qem::field\n";
    return out;
}

}  // namespace qem::field
