// Whole shift reports of a close on the fixture shift, compared byte for byte with reports worked
// out by hand, and what the report's sections leave in the tables once the close has committed.

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/text/lines.h"
#include "tables/fieldnames.h"
#include "testing/demo/rowwriter.h"
#include "till/core/tillsettingsfile.h"
#include "till/shift/close/sectiontable.h"
#include "till/shift/close/shiftpaths.h"
#include "till/shift/close/tests/closefixture.h"
#include "till/shift/close/tests/recordingclosescreen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace qem::shift {
namespace {

using qem::testing::appendRows;
using qem::testing::money;

std::string goldenReport(const char* name)
{
    std::ifstream file(std::string(QEM_CLOSE_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ClosedShiftReport : public testing::ShiftCloseFixture {
protected:
    CloseOutcome close() { return RunShiftEnd(services(), screen); }

    std::string report() const { return station.readFile("C:\\QemPos\\Shifts\\1.Sft"); }

    // The amount after the label on the report's line that starts with it.
    std::string amountAfter(const std::string& label) const
    {
        for (const auto line : splitLines(report()))
            if (line.starts_with(label)) {
                const auto rest = line.substr(label.size());
                return std::string(rest.substr(rest.find_first_not_of(' ')));
            }
        return "(no line)";
    }

    static void switchEverySectionOff()
    {
        QemPosIniFile file = tillSettingsFile();
        for (const auto& row : sectionTable())
            if (row.gate.key)
                file.write(*row.gate.key, false);
    }

    // Closes with three auto sales; the posting fails at the auto sale `failAt` (none when 0).
    void closeWithAutoSales(int failAt)
    {
        tillSettingsFile().write(qempos::Shift::AutoSales, true);
        namespace a = field::Autosale;
        appendRows("TempData", "Autosale",
                   {{{a::Pump, 1}, {a::Hose, 1}, {a::FuelType, "UNLEADED 95"}, {a::TotalCurr, money("100")}},
                    {{a::Pump, 2}, {a::Hose, 1}, {a::FuelType, "UNLEADED 93"}, {a::TotalCurr, money("100")}},
                    {{a::Pump, 1}, {a::Hose, 1}, {a::FuelType, "UNLEADED 95"}, {a::TotalCurr, money("50")}}});
        int posted = 0;
        checkpoint = [failAt, posted](std::string_view step) mutable {
            if (step == "post an auto sale" && ++posted == failAt)
                throw std::runtime_error("disk full");
        };
        ASSERT_EQ(close(), CloseOutcome::Closed);
    }

    static int filedSaleLines()
    {
        db::Table filed(db::Database::fromPath(shiftFolderPath(1)), "SaleMast");
        filed.open();
        return filed.recordCount();
    }

    testing::RecordingCloseScreen screen;
};

TEST_F(ClosedShiftReport, WithEverySwitchOffTheReportHoldsTheVoidsTheDropsAndTheSummary)
{
    switchEverySectionOff();
    ASSERT_EQ(close(), CloseOutcome::Closed);
    EXPECT_EQ(report(), goldenReport("everyswitchoff.Sft"));
}

TEST_F(ClosedShiftReport, TheShiftsPayTypesAreZeroedWhileItsFolderKeepsTheTakings)
{
    ASSERT_EQ(close(), CloseOutcome::Closed);
    const auto figures = [](const db::Database& folder) {
        namespace f = field::PayType;
        db::Table payTypes(folder, "PayType");
        payTypes.open();
        EXPECT_TRUE(payTypes.findKey({1}));
        return std::vector<std::int64_t>{payTypes.fieldByName(f::Count).asInteger(),
                                         payTypes.fieldByName(f::Amount).asMoney().units};
    };
    EXPECT_EQ(figures(db::Database::fromPath(shiftFolderPath(1))), (std::vector<std::int64_t>{3, 7148000}));
    EXPECT_EQ(figures(db::Database::fromAlias("TempData")), (std::vector<std::int64_t>{0, 0}));
}

TEST_F(ClosedShiftReport, PostedAutoSalesCountAsFuelSales)
{
    closeWithAutoSales(0);
    EXPECT_EQ(amountAfter("Total Pump Sales "), "921.10");  // 671.10 and three auto sales of 250.00
    EXPECT_EQ(filedSaleLines(), 3);  // the folder keeps SaleMast as the sales left it
}

TEST_F(ClosedShiftReport, AnAutoSalePostingThatFailsHalfWayLeavesNoAutoSaleInTheSummary)
{
    closeWithAutoSales(2);
    EXPECT_EQ(amountAfter("Total Pump Sales "), "671.10");
    EXPECT_EQ(filedSaleLines(), 3);
}

}  // namespace
}  // namespace qem::shift
