/*
 * Checks the layout catalogue for consistency without opening a database. The first tests walk
 * every entry of catalogue(), so a newly added table is covered without a change here. The later
 * ones pin chosen seed rows, lookups, field counts and aliases by value, and have to follow when
 * those change on purpose.
 */
#include "tables/catalogue.h"
#include "tables/layouts/configseed.h"
#include "tables/names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace qem::tables {
namespace {

// The folder is part of the label because one table name can occur in several folders.
std::string describe(const layouts::TableEntry& entry)
{
    return std::string(aliasName(entry.folder)) + " " + entry.layout.name;
}

// Compares through sameName, so a key may use other capitals than its field and still be found.
bool hasField(const db::TableLayout& layout, const std::string& name)
{
    return std::ranges::any_of(layout.fields, [&](const db::FieldDef& field) { return sameName(field.name, name); });
}

TEST(Catalogue, EachTableLivesOnceInEachFolder)
{
    const auto& entries = catalogue();
    // Each entry is compared with the ones after it, which covers every pair once. Equal names in
    // different folders pass.
    for (auto a = entries.begin(); a != entries.end(); ++a)
        for (auto b = std::next(a); b != entries.end(); ++b)
            EXPECT_FALSE(a->folder == b->folder && sameName(a->layout.name, b->layout.name)) << describe(*a);
}

TEST(Catalogue, FieldNamesAreUniqueWithoutRegardToCase)
{
    for (const auto& entry : catalogue()) {
        const auto& fields = entry.layout.fields;
        for (auto a = fields.begin(); a != fields.end(); ++a)
            for (auto b = std::next(a); b != fields.end(); ++b)
                EXPECT_FALSE(sameName(a->name, b->name)) << describe(entry) << " field " << a->name;
    }
}

TEST(Catalogue, KeysAndIndexesNameFieldsOfTheirLayout)
{
    for (const auto& entry : catalogue()) {
        for (const auto& key : entry.layout.primaryKey)
            EXPECT_TRUE(hasField(entry.layout, key)) << describe(entry) << " key " << key;
        for (const auto& index : entry.layout.indexes)
            for (const auto& field : index.fields)
                EXPECT_TRUE(hasField(entry.layout, field)) << describe(entry) << " index " << index.name;
    }
}

TEST(Catalogue, AlphaFieldsHaveAWidthAndOthersNone)
{
    for (const auto& entry : catalogue())
        for (const auto& field : entry.layout.fields)
            EXPECT_EQ(field.kind == db::FieldKind::Alpha, field.size > 0) << describe(entry) << " " << field.name;
}

// No program adds rows to these tables, so the n-th row in table order must be number n.
TEST(Catalogue, SeededConfigurationRowsAreNumberedInOrderAndNameLayoutFields)
{
    struct Seeded {
        const char* table;
        std::size_t rows;
    };
    for (const auto& [table, rows] : {Seeded{"PumpConf", 32}, Seeded{"TankConf", 10}, Seeded{"Grade", 6}}) {
        SCOPED_TRACE(table);
        const auto& layout = layoutOf(Folder::ConfigData, table);
        const auto seeds = layouts::configSeedRows(table);
        ASSERT_EQ(seeds.size(), rows);
        for (std::size_t n = 0; n < seeds.size(); ++n) {
            // Must end the test on a failure, since front() below is undefined for an empty row.
            ASSERT_FALSE(seeds[n].empty());
            EXPECT_TRUE(sameName(seeds[n].front().field, "Number"));
            // The index counts from 0 and the numbers from 1: rows 0 to 31 of PumpConf must hold 1
            // to 32.
            EXPECT_EQ(seeds[n].front().value, static_cast<std::int64_t>(n + 1));
            for (const auto& value : seeds[n])
                EXPECT_TRUE(hasField(layout, value.field)) << value.field;
        }
    }
    EXPECT_TRUE(layouts::configSeedRows("PayType").empty());
    EXPECT_EQ(layouts::configSeedRows("pumpconf").size(), 32u);
}

TEST(Catalogue, LooksTablesUpWithoutRegardToCaseOrExtension)
{
    for (const auto* name : {"StoGrp", "STOGRP.DB", "stogrp.db", "StoGrp.Db"})
        EXPECT_NE(findTable(Folder::PermData, name), nullptr) << name;
    // For a table the catalogue lacks, each lookup answers in its own way: a null pointer, an
    // empty optional, or an exception from layoutOf.
    EXPECT_EQ(findTable(Folder::PermData, "Labels.db"), nullptr);
    EXPECT_EQ(expectedFieldCount(Folder::TempData, "Labels.db"), std::nullopt);
    EXPECT_THROW(layoutOf(Folder::TempData, "Labels"), UnknownTable);
}

TEST(Catalogue, ATableNameInTwoFoldersKeepsEachFoldersLayout)
{
    // The counts differ, 44 against 38, so a lookup that ignored the folder would fail one of
    // these two checks.
    EXPECT_EQ(expectedFieldCount(Folder::PermData, "DebTrans"), 44);
    EXPECT_EQ(expectedFieldCount(Folder::TempData, "DebTrans"), 38);
    EXPECT_EQ(findTable(Folder::ConfigData, "SaleTemp"), nullptr);
}

TEST(Folders, AliasNamesRoundTripWithoutRegardToCase)
{
    for (auto folder : {Folder::PermData, Folder::TempData, Folder::DispData, Folder::ConfigData, Folder::History,
                        Folder::MivoBack, Folder::Temp, Folder::MivoAge, Folder::Satelite, Folder::ConfigDataFC1})
        EXPECT_EQ(folderFromAlias(aliasName(folder)), folder);
    EXPECT_EQ(folderFromAlias("CONFIGDATA"), Folder::ConfigData);
    // An alias that differs from a known one just in its last digit must not match.
    EXPECT_EQ(folderFromAlias("ConfigDataFC2"), std::nullopt);
}

}  // namespace
}  // namespace qem::tables
