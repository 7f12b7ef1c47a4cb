/*
 * Defines the pump, tank and grade tables and the rows they start with. configLayouts hands out
 * the layouts, and configSeedRows returns whole-number seeds by table name, which initialrows.cpp
 * turns into typed values by looking up each field in the layout. Layouts and seeds must therefore
 * use the same field names, and the shared constants and hoseTotalFields keep the numbered ones in
 * step.
 */
#include "tables/layouts/groups.h"

#include "tables/layouts/configseed.h"
#include "tables/layouts/fieldlist.h"
#include "tables/layouts/fields.h"
#include "tables/names.h"

#include <string>

namespace qem::tables::layouts {

namespace {

using namespace fields;

constexpr int kPumps = 32;
// pumpRows knows two loops of this size, which is just enough for 32 pumps. With a larger kPumps,
// pump 33 would also be put on loop 2.
constexpr int kPumpsPerLoop = 16;
constexpr int kTanks = 10;
constexpr int kGrades = 6;
// Used for the price fields of the layout and again for their seeds, so Price1 to Price6 each
// exist and each start at 0.
constexpr int kPriceLevels = 6;

// Each hose keeps the open shift's litres and money, normal and auto-sale.
std::vector<db::FieldDef> hoseTotalFields()
{
    std::vector<db::FieldDef> totals;
    // makeField chooses the field type: number for litres, money for amounts. Fields are grouped
    // by total and not by hose, so TotalLit of every hose comes before TotalCurr1.
    const auto perHose = [&totals](const std::string& name, db::FieldDef (*makeField)(std::string)) {
        for (int hose = 1; hose <= kHosesPerPump; ++hose)
            totals.push_back(makeField(name + std::to_string(hose)));
    };
    perHose("TotalLit", number);
    perHose("TotalCurr", money);
    perHose("ATotalLit", number);
    perHose("ATotalCurr", money);
    return totals;
}

db::TableLayout pumps()
{
    std::vector<db::FieldDef> fields{
        longInt("Number"),
        alpha("PumpType", 15),
        alpha("Interface", 2),
        longInt("Loop"),
        longInt("NumberHose"),
    };
    for (int hose = 1; hose <= kHosesPerPump; ++hose)
        fields.push_back(longInt("Hose" + std::to_string(hose)));
    append(fields, {
                       longInt("Tag"),
                       longInt("Head"),
                       logical("TagEnable"),
                       alpha("TagInterface", 2),
                       alpha("TagType", 20),
                       longInt("MaxDel"),
                       alpha("Region", 40),
                       alpha("CommaLit", 10),
                   });
    // pumpRows reads the names from the same function, so a total added there gets both its field
    // and its starting 0.
    append(fields, hoseTotalFields());
    return {"PumpConf", 1, std::move(fields), {"Number"}, {}};
}

db::TableLayout tanks()
{
    return {"TankConf",
            1,
            {
                longInt("Number"),
                alpha("Grades", 20),
                longInt("GradeNu"),
                number("Level"),
                number("OpLevel"),
                number("Volume"),
                number("Reorder"),
                number("FuelDrops"),
            },
            {"Number"},
            {}};
}

db::TableLayout grades()
{
    std::vector<db::FieldDef> fields{longInt("Number"), alpha("GradeName", 20)};
    for (int level = 1; level <= kPriceLevels; ++level)
        fields.push_back(money("Price" + std::to_string(level)));
    append(fields, {number("MaxDel"), number("TotalLit"), money("TotalCurr")});
    // GName finds a grade by its name, while the key is its number.
    return {"Grade", 1, std::move(fields), {"Number"}, {index("GName", {"GradeName"})}};
}

// Pumps 1..16 answer on the first loop of their protocol, 17..32 on the second.
std::vector<SeedRow> pumpRows()
{
    std::vector<SeedRow> rows;
    for (int pump = 1; pump <= kPumps; ++pump) {
        // PumpType, Interface and the hose numbers are not seeded: a new pump has its number, its
        // loop and zero totals, and the rest is still to be configured.
        SeedRow row{{"Number", pump}, {"Loop", pump <= kPumpsPerLoop ? 1 : 2}};
        for (const auto& total : hoseTotalFields())
            row.push_back({total.name, 0});
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<SeedRow> tankRows()
{
    std::vector<SeedRow> rows;
    // Only the number and three quantities are seeded; Volume, Reorder and the tank's grade are
    // not in the row.
    for (int tank = 1; tank <= kTanks; ++tank)
        rows.push_back({{"Number", tank}, {"Level", 0}, {"OpLevel", 0}, {"FuelDrops", 0}});
    return rows;
}

std::vector<SeedRow> gradeRows()
{
    std::vector<SeedRow> rows;
    for (int grade = 1; grade <= kGrades; ++grade) {
        SeedRow row{{"Number", grade}};
        for (int level = 1; level <= kPriceLevels; ++level)
            row.push_back({"Price" + std::to_string(level), 0});
        row.push_back({"TotalLit", 0});
        row.push_back({"TotalCurr", 0});
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::vector<TableEntry> configLayouts()
{
    return {
        {Folder::ConfigData, pumps()},
        {Folder::ConfigData, grades()},
        {Folder::ConfigData, tanks()},
    };
}

// The name alone decides, as initialRows asks only for ConfigData tables. An empty list means no
// seeds, and the caller then returns before it looks up a layout.
std::vector<SeedRow> configSeedRows(std::string_view table)
{
    if (sameName(table, "PumpConf"))
        return pumpRows();
    if (sameName(table, "TankConf"))
        return tankRows();
    if (sameName(table, "Grade"))
        return gradeRows();
    return {};
}

}  // namespace qem::tables::layouts
