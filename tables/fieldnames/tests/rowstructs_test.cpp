/*
 * Checks the structs that rowFiles generates for one table chosen by name out of a list. The
 * result holds a file stem, a header with the struct and a source that reads and writes its
 * members, and the tests look for fragments in these texts. They cover the member type for each
 * kind of field, the choice between one struct and one per folder, and the requests that must end
 * in std::invalid_argument.
 */
#include "tables/fieldnames/rowstructs.h"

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

TEST(RowStructs, EachFieldIsAMemberOfTheTypeItsKindReadsAs)
{
    // Text, memo and blob fields become plain members and the autoincrement a plain integer
    // starting at 0; the other kinds are wrapped in std::optional, which can also hold no value.
    const std::vector<tables::layouts::TableEntry> tables{table(
        tables::Folder::TempData, "SaleTemp",
        {autoInc("Number"), alpha("Description", 40), number("Quantity"), money("LineTotal"), shortInt("Hose"),
         longInt("Pump"), logical("Debtor"), date("DATE"), time("TIME"), timestamp("Stamp"), memo("Note"),
         blob("Image"), money("30Days")})};
    const RowFiles files = rowFiles(tables, "SaleTemp");
    // The stem is the table's name in lower case, while the struct keeps the layout's spelling.
    EXPECT_EQ(files.stem, "saletemp");
    // A single fragment, so the members must also stand in the order of the layout. DATE and TIME
    // keep their capitals, and only 30Days is changed, to _30Days.
    EXPECT_THAT(files.header, HasSubstr("namespace qem::row {\n\nstruct SaleTemp {\n"
                                        "    std::int32_t Number = 0;\n"
                                        "    std::string Description{};\n"
                                        "    std::optional<double> Quantity{};\n"
                                        "    std::optional<text::Currency> LineTotal{};\n"
                                        "    std::optional<std::int16_t> Hose{};\n"
                                        "    std::optional<std::int32_t> Pump{};\n"
                                        "    std::optional<bool> Debtor{};\n"
                                        "    std::optional<db::Date> DATE{};\n"
                                        "    std::optional<db::TimeOfDay> TIME{};\n"
                                        "    std::optional<db::DateTime> Stamp{};\n"
                                        "    std::string Note{};\n"
                                        "    db::Bytes Image{};\n"
                                        "    std::optional<text::Currency> _30Days{};\n"));
    // Read under the layout's spelling; the autoincrement field is read but left to the table.
    EXPECT_THAT(files.source, HasSubstr("readField(row.fieldByName(\"30Days\"), values._30Days);\n"));
    EXPECT_THAT(files.source, HasSubstr("readField(row.fieldByName(\"Number\"), values.Number);\n"));
    EXPECT_THAT(files.source, HasSubstr("writeField(to.fieldByName(\"30Days\"), this->_30Days);\n"));
    // The fragment ends before the value, so a write to Number is found whatever it would store.
    EXPECT_THAT(files.source, Not(HasSubstr("writeField(to.fieldByName(\"Number\")")));
}

TEST(RowStructs, ATableWhoseFoldersAgreeHasOneStructAndOneWhoseFoldersDifferHasOnePerFolder)
{
    // PayType agrees in both folders, DebTrans differs in its fields, and Drop differs only in the
    // kind of Amount, money against number.
    const std::vector<tables::layouts::TableEntry> tables{
        table(tables::Folder::ConfigData, "PayType", {alpha("Code", 20)}),
        table(tables::Folder::TempData, "PayType", {alpha("Code", 20)}),
        table(tables::Folder::PermData, "DebTrans", {alpha("AccNum", 20), logical("Import")}),
        table(tables::Folder::TempData, "DebTrans", {alpha("AccNum", 20), alpha("Invoice", 20)}),
        // Same names, another kind: a struct of one folder could not hold the other's values.
        table(tables::Folder::PermData, "Drop", {money("Amount")}),
        table(tables::Folder::TempData, "Drop", {number("Amount")}),
    };
    EXPECT_THAT(rowFiles(tables, "PayType").header, HasSubstr("namespace qem::row {\n\nstruct PayType {\n"));

    const RowFiles debTrans = rowFiles(tables, "DebTrans");
    // AccNum is repeated in each folder's struct, unlike in the field name header, where shared
    // fields move to the outer namespace: a struct has to hold a whole row.
    EXPECT_THAT(debTrans.header, HasSubstr("namespace qem::row::DebTrans {\n\n"
                                           "struct PermData {\n"
                                           "    std::string AccNum{};\n"
                                           "    std::optional<bool> Import{};\n"));
    EXPECT_THAT(debTrans.header, HasSubstr("struct TempData {\n"
                                           "    std::string AccNum{};\n"
                                           "    std::string Invoice{};\n"));
    // The folder namespace alone proves the split here, as the field names are the same.
    EXPECT_THAT(rowFiles(tables, "Drop").header, HasSubstr("namespace qem::row::Drop {\n"));
}

TEST(RowStructs, ANumberedCopySharesTheStructOfTheTableItCopies)
{
    const std::vector<tables::layouts::TableEntry> tables{
        table(tables::Folder::PermData, "Stock", {number("PluCode")}),
        table(tables::Folder::PermData, "Stock1", {number("PluCode")}),
    };
    EXPECT_THAT(rowFiles(tables, "Stock").header, HasSubstr("struct Stock {\n"));
    // Stock1 is in the list, yet asking for it throws instead of returning the struct of Stock, so
    // callers must name the copied table.
    EXPECT_THROW(rowFiles(tables, "Stock1"), std::invalid_argument);
}

TEST(RowStructs, ATableOrFieldNoStructCanStandForStopsTheGeneration)
{
    // Three separate causes: SaleTmp is not in the list, PayType has a field with the name of its
    // own struct, and Odo has a field with a hyphen.
    const std::vector<tables::layouts::TableEntry> tables{
        table(tables::Folder::TempData, "SaleTemp", {number("PluCode")}),
        table(tables::Folder::ConfigData, "PayType", {alpha("PayType", 20)}),
        table(tables::Folder::TempData, "Odo", {number("Odo-Meter")}),
    };
    for (const char* name : {"SaleTmp", "PayType", "Odo"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(rowFiles(tables, name), std::invalid_argument);
    }
}

}  // namespace
}  // namespace qem::field
