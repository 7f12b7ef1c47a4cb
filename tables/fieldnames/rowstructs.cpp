/*
 * Turns the layouts of one table into the text of a header and a source file. rowFiles groups the
 * layouts, finds the requested table and settles on one struct or one per folder, then walks that
 * list twice: appendStruct writes the declarations and appendFunctions the bodies. Both spell
 * members through identifier(), which keeps the two texts in agreement. Nothing is written to disk
 * here, and a name or kind that cannot be expressed throws before any text is returned.
 */
#include "tables/fieldnames/rowstructs.h"

#include "tables/fieldnames/tablegroups.h"
#include "tables/folder.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace qem::field {
namespace {

std::string memberType(const db::FieldDef& field)
{
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // without a case; at run time such a kind reaches the throw below.
    switch (field.kind) {
    case db::FieldKind::Alpha:
    case db::FieldKind::Memo:
        return "std::string";
    case db::FieldKind::Blob:
        return "db::Bytes";
    case db::FieldKind::AutoInc:
        return "std::int32_t";
    case db::FieldKind::Number:
        return "std::optional<double>";
    case db::FieldKind::Money:
        return "std::optional<text::Currency>";
    case db::FieldKind::Short:
        return "std::optional<std::int16_t>";
    case db::FieldKind::Long:
        return "std::optional<std::int32_t>";
    case db::FieldKind::Logical:
        return "std::optional<bool>";
    case db::FieldKind::Date:
        return "std::optional<db::Date>";
    case db::FieldKind::Time:
        return "std::optional<db::TimeOfDay>";
    case db::FieldKind::Timestamp:
        return "std::optional<db::DateTime>";
    }
    throw std::invalid_argument("field \"" + field.name + "\" is of a kind no member type stands for");
}

std::string memberInitialiser(const db::FieldDef& field)
{
    // A plain integer would be indeterminate without a value, so an autoincrement field Id becomes
    // "std::int32_t Id = 0;". The other types start out empty with {}.
    return field.kind == db::FieldKind::AutoInc ? " = 0" : "{}";
}

// One struct of a table's layout in one folder, or in every folder when they agree.
struct RowStruct {
    std::string name;
    // Points into the caller's table entries, which must outlive this struct.
    const db::TableLayout* layout;
};

std::vector<RowStruct> structsOf(const TableGroup& group)
{
    // Without variation the names, their order and the kinds agree in all folders, so the first
    // layout can stand for the rest.
    if (!group.variesByFolder())
        return {{identifier(group.name), &group.entries.front()->layout}};
    std::vector<RowStruct> structs;
    // One differing folder is enough to split them all: with three folders of which two agree,
    // three structs still come out.
    for (const tables::layouts::TableEntry* entry : group.entries)
        structs.push_back({std::string(tables::aliasName(entry->folder)), &entry->layout});
    return structs;
}

void appendStruct(std::string& out, const RowStruct& row)
{
    out += "struct " + row.name + " {\n";
    for (const db::FieldDef& field : row.layout->fields) {
        const std::string member = identifier(field.name);
        // The generated read() uses the struct's name as its return type, and a member of that
        // name would hide it. A table Grade with a field Grade throws here, unless it varies by
        // folder, as its structs are then named after the folders.
        if (member == row.name)
            throw std::invalid_argument("field \"" + field.name + "\" cannot be a member of a struct of its own name");
        out += "    " + memberType(field) + " " + member + memberInitialiser(field) + ";\n";
    }
    // The defaulted == includes the autoincrement member although write() leaves it out, so a row
    // appended from a struct and read back can differ from it in that number.
    out += "\n"
           "    // The dataset's current row.\n"
           "    static " + row.name + " read(db::Dataset& row);\n"
           "    // Every field but an autoincrement one, on the row the table is appending or editing.\n"
           "    void write(db::Table& to) const;\n\n"
           "    friend bool operator==(const " + row.name + "&, const " + row.name + "&) = default;\n"
           "};\n";
}

void appendFunctions(std::string& out, const RowStruct& row)
{
    out += row.name + " " + row.name + "::read(db::Dataset& row)\n{\n"
           "    using tables::rows::readField;\n"
           "    " + row.name + " values;\n";
    // The quoted name is the layout's own and the member is its identifier: 30Days gives
    // readField(row.fieldByName("30Days"), values._30Days).
    for (const db::FieldDef& field : row.layout->fields)
        out += "    readField(row.fieldByName(\"" + field.name + "\"), values." + identifier(field.name) + ");\n";
    out += "    return values;\n}\n\n"
           "void " + row.name + "::write(db::Table& to) const\n{\n"
           "    using tables::rows::writeField;\n";
    // The generated this-> reaches the member even when a field is called "to", like the
    // parameter.
    for (const db::FieldDef& field : row.layout->fields)
        if (field.kind != db::FieldKind::AutoInc)
            out += "    writeField(to.fieldByName(\"" + field.name + "\"), this->" + identifier(field.name) + ");\n";
    out += "}\n";
}

std::string lowerCase(std::string text)
{
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "qem::row" for a table with one struct, "qem::row::DebTrans" for one with a struct per folder.
std::string namespaceOf(const TableGroup& group)
{
    return group.variesByFolder() ? "qem::row::" + identifier(group.name) : std::string("qem::row");
}

const TableGroup& findTable(const std::vector<TableGroup>& groups,
                            std::span<const tables::layouts::TableEntry> tables, std::string_view table)
{
    // Matches the exact case, unlike the catalogue's lookup: "saletemp" does not find SaleTemp.
    const auto group = std::ranges::find(groups, table, &TableGroup::name);
    if (group != groups.end())
        return *group;
    // Numbered copies have no group of their own but are still among the layouts, which tells them
    // from an unknown name.
    if (std::ranges::any_of(tables, [&](const auto& entry) { return entry.layout.name == table; }))
        throw std::invalid_argument("\"" + std::string(table) + "\" is a numbered copy: name the table it copies");
    throw std::invalid_argument("no layout of a table \"" + std::string(table) + "\"");
}

}  // namespace

RowFiles rowFiles(std::span<const tables::layouts::TableEntry> tables, std::string_view table)
{
    // Must stay a local variable, since group below refers into it until the end.
    const std::vector<TableGroup> groups = namedTables(tables);
    const TableGroup& group = findTable(groups, tables, table);
    const std::vector<RowStruct> structs = structsOf(group);
    const std::string space = namespaceOf(group);
    // The stem also goes into the source's #include, so a caller must name the files exactly after
    // it, in lower case, for case-sensitive file systems.
    RowFiles files{lowerCase(group.name), {}, {}};

    files.header = "#pragma once\n"
                   "// Generated at build time from the layout of " + group.name + " in tables/layouts: do not\n"
                   "// edit. See tables/fieldnames/rowstructs.h for the members' types.\n\n"
                   "#include \"platform/db/value.h\"\n"
                   "#include \"platform/text/currency.h\"\n\n"
                   "#include <cstdint>\n"
                   "#include <optional>\n"
                   "#include <string>\n\n"
                   "namespace qem::db {\nclass Dataset;\nclass Table;\n}  // namespace qem::db\n\n"
                   "namespace " + space + " {\n\n";
    for (const RowStruct& row : structs) {
        appendStruct(files.header, row);
        files.header += "\n";
    }
    files.header += "}  // namespace " + space + "\n";

    // The header takes Dataset and Table by reference and gets by with forward declarations; the
    // bodies call their methods and need the full definitions.
    files.source = "#include \"tables/rows/" + files.stem + ".h\"\n\n"
                   "#include \"platform/db/table.h\"\n"
                   "#include \"tables/rows/fieldvalue.h\"\n\n"
                   "namespace " + space + " {\n\n";
    for (const RowStruct& row : structs) {
        appendFunctions(files.source, row);
        files.source += "\n";
    }
    files.source += "}  // namespace " + space + "\n";
    return files;
}

}  // namespace qem::field
