/*
 * Feeds small hand-built table lists to fieldNamesHeader and searches the returned text for
 * fragments that must or must not be in it. The table helper makes the entries and constant makes
 * the line expected for one field, so a joined fragment checks spelling, order and nesting at
 * once. The cases run from plain tables through numbered copies and tables of several folders to
 * names that make the generator throw.
 */
#include "tables/fieldnames/fieldnamesheader.h"

#include "tables/fieldnames/tests/tableentry.h"
#include "tables/layouts/fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace qem::field {
namespace {

using namespace tables::layouts::fields;
using ::testing::HasSubstr;
using ::testing::Not;

// Takes the name in the code and the name in the layout apart, since they differ for a field such
// as 30Days, spelt _30Days in the code. The line break at the end lets calls be joined to demand
// lines that follow each other directly.
std::string constant(const std::string& identifier, const std::string& field)
{
    return "inline constexpr db::FieldName " + identifier + "{\"" + field + "\"};\n";
}

TEST(FieldNamesHeader, EachFieldIsAConstantInItsTablesNamespace)
{
    const std::vector<tables::layouts::TableEntry> tables{
        table(tables::Folder::TempData, "SaleTemp", {autoInc("Number"), number("PluCode")}),
        table(tables::Folder::PermData, "DebtAge", {alpha("AccNum", 20), money("30Days")}),
    };
    const std::string header = fieldNamesHeader(tables);
    EXPECT_THAT(header, HasSubstr("namespace qem::field {"));
    // One fragment from the opening to the closing line, so an extra constant or another order of
    // the fields fails too.
    EXPECT_THAT(header, HasSubstr("namespace SaleTemp {\n" + constant("Number", "Number") +
                                  constant("PluCode", "PluCode") + "}  // namespace SaleTemp\n"));
    // A name that cannot begin an identifier keeps its spelling in the file.
    EXPECT_THAT(header, HasSubstr(constant("_30Days", "30Days")));
}

TEST(FieldNamesHeader, ANumberedCopyWithTheSameFieldsSharesTheNamespaceOfTheTableItCopies)
{
    // SpecSun1 comes before SpecSun and has Totals besides: neither its number nor its place in
    // the list may make it a copy.
    const std::vector<tables::layouts::TableEntry> tables{
        table(tables::Folder::PermData, "Stock", {number("PluCode")}),
        table(tables::Folder::PermData, "Stock1", {number("PluCode")}),
        table(tables::Folder::TempData, "SpecSun1", {number("PluCode"), money("Totals")}),
        table(tables::Folder::TempData, "SpecSun", {number("PluCode")}),
    };
    const std::string header = fieldNamesHeader(tables);
    // The space after the name limits the search to the opening line of exactly this namespace.
    EXPECT_THAT(header, Not(HasSubstr("namespace Stock1 ")));
    // A copy with fields of its own keeps a namespace of its own.
    EXPECT_THAT(header, HasSubstr("namespace SpecSun1 {\n" + constant("PluCode", "PluCode") +
                                  constant("Totals", "Totals")));
}

TEST(FieldNamesHeader, NumberedTablesWithoutAnUnnumberedOneShareTheNamespaceOfTheFirst)
{
    // No SalesPOS is listed, so SalesPOS1 stands for the series. SalesPOS2 and SalesPOS10 have its
    // single field and share its names, which also covers a number of two digits; SalesPOS3 adds
    // TotalCur and stays apart.
    const std::vector<tables::layouts::TableEntry> tables{
        table(tables::Folder::MivoBack, "SalesPOS1", {number("PluCode")}),
        table(tables::Folder::MivoBack, "SalesPOS2", {number("PluCode")}),
        table(tables::Folder::MivoBack, "SalesPOS10", {number("PluCode")}),
        table(tables::Folder::MivoBack, "SalesPOS3", {number("PluCode"), money("TotalCur")}),
    };
    const std::string header = fieldNamesHeader(tables);
    // The brace right after PluCode shows that TotalCur of SalesPOS3 is not merged in.
    EXPECT_THAT(header, HasSubstr("namespace SalesPOS1 {\n" + constant("PluCode", "PluCode") + "}"));
    EXPECT_THAT(header, Not(HasSubstr("namespace SalesPOS2 ")));
    EXPECT_THAT(header, Not(HasSubstr("namespace SalesPOS10 ")));
    EXPECT_THAT(header, HasSubstr("namespace SalesPOS3 {\n"));
}

TEST(FieldNamesHeader, FieldsThatOnlySomeFoldersHaveAreInANamespaceOfEachSuchFolder)
{
    const std::vector<tables::layouts::TableEntry> tables{
        table(tables::Folder::PermData, "DebTrans", {alpha("AccNum", 20), logical("Import"), alpha("Reserve2", 20)}),
        table(tables::Folder::TempData, "DebTrans", {alpha("AccNum", 20), alpha("Reserve2", 20), alpha("Invoice", 20)}),
        // A field spelt in other letter cases is the same field: the engine finds fields without regard to case.
        table(tables::Folder::MivoBack, "DebTrans", {alpha("accnum", 20), alpha("RESERVE2", 20)}),
        table(tables::Folder::ConfigData, "PayType", {alpha("PayType", 20)}),
        table(tables::Folder::TempData, "PayType", {alpha("PayType", 20)}),
    };
    const std::string header = fieldNamesHeader(tables);
    // AccNum and Reserve2 are in all three layouts and keep the spelling of the first one. Import
    // and Invoice go to their folders, and MivoBack, with nothing of its own, gets no namespace.
    EXPECT_THAT(header, HasSubstr("namespace DebTrans {\n" + constant("AccNum", "AccNum") +
                                  constant("Reserve2", "Reserve2") +
                                  "namespace PermData {\n" + constant("Import", "Import") +
                                  "}  // namespace PermData\n"
                                  "namespace TempData {\n" + constant("Invoice", "Invoice") +
                                  "}  // namespace TempData\n"
                                  "}  // namespace DebTrans\n"));
    EXPECT_THAT(header, HasSubstr("namespace PayType {\n" + constant("PayType", "PayType") + "}"));
}

TEST(FieldNamesHeader, AFieldNameTheCodeCannotSpellStopsTheGeneration)
{
    // A space, a hyphen and an empty name each have to throw; the trace tells which one did not.
    for (const char* name : {"Pump No", "Odo-Meter", ""}) {
        SCOPED_TRACE(name);
        const std::vector<tables::layouts::TableEntry> tables{
            table(tables::Folder::TempData, "SaleTemp", {number(name)})};
        EXPECT_THROW(fieldNamesHeader(tables), std::invalid_argument);
    }
}

}  // namespace
}  // namespace qem::field
