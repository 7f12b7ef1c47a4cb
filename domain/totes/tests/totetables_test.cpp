/*
 * Runs the totaliser functions against real tables in a temporary station and reads the rows back
 * through db::Table. The fixture creates the tables before each test, so no test sees another's
 * rows. The log tests play the driver's part: they call WriteToteLog and then store the reading
 * themselves, since the logging function leaves Totalise unchanged. The history tests pass a
 * lambda as the error log and inspect the lines it collects.
 */
#include "domain/totes/totetables.h"

#include "platform/clock/localdatetime.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::domain::totes {
namespace {

class ToteTablesTest : public testing::station::StationTest {
protected:
    // The data folders come first, because the tables are created inside them.
    ToteTablesTest()
    {
        tables::CreateTillDataFolders();
        tables::CreateTotalisers();
        tables::CreateToteHist();
        tables::CreateToteLog();
    }

    // Stands in for the step in which a driver stores its reading. It sets the field directly
    // instead of calling storeClosingReading, so a fault there cannot hide one in the logging.
    static void storeClosingLitres(int pump, db::FieldName closingLitres, double litres)
    {
        db::Table totalise("ConfigData", "Totalise");
        totalise.open();
        // The helper edits an existing row and never adds one, so the pump must already be in
        // Totalise. A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(totalise.findKey({pump}));
        totalise.edit();
        totalise.fieldByName(closingLitres).setAsFloat(litres);
        totalise.post();
    }

    struct LogRow {
        std::string time;
        int pump;
        int hose;
        double newTote;
        double oldTote;
        double diff;
        // Compares the doubles exactly. That works for the log test because quarters and halves
        // have exact binary forms, so 1540.75 - 1500.25 is exactly 40.5.
        bool operator==(const LogRow&) const = default;
    };

    static std::vector<LogRow> logRows()
    {
        std::vector<LogRow> rows;
        db::Table log("TempData", "ToteLog");
        log.open();
        for (log.first(); !log.eof(); log.next())
            rows.push_back({log.fieldByName(field::ToteLog::Time).asString(), static_cast<int>(log.fieldByName(field::ToteLog::Pump).asInteger()),
                            static_cast<int>(log.fieldByName(field::ToteLog::hose).asInteger()),
                            log.fieldByName(field::ToteLog::NewTote).asFloat(), log.fieldByName(field::ToteLog::oldTote).asFloat(),
                            log.fieldByName(field::ToteLog::LitresDiff).asFloat()});
        return rows;
    }

    // 14:07:09, an afternoon time, so that the logged text shows the twelve-hour form "02:07:09
    // PM".
    const clock::LocalDateTime at = clock::makeLocalDateTime({2024, 3, 5, 14, 7, 9, 0});
};

TEST_F(ToteTablesTest, AnM70ReadingIsLoggedAgainstTheReadingStoredBeforeIt)
{
    // First reading of pump 2: nothing stored yet, the whole totaliser counts.
    WriteToteLog(2, 1, 1500.25, at);
    storeClosingLitres(2, field::Totalise::CloseEToteL1, 1500.25);
    // No delivery since: the second reading counts nothing.
    WriteToteLog(2, 1, 1500.25, at);
    storeClosingLitres(2, field::Totalise::CloseEToteL1, 1500.25);
    // Logged before it is stored, so the old reading is still 1500.25. Storing first would make
    // the difference 0.
    WriteToteLog(2, 1, 1540.75, at);

    const std::vector<LogRow> expected{
        {"02:07:09 PM", 2, 1, 1500.25, 0, 1500.25},
        {"02:07:09 PM", 2, 1, 1500.25, 1500.25, 0},
        {"02:07:09 PM", 2, 1, 1540.75, 1500.25, 40.5},
    };
    EXPECT_EQ(logRows(), expected);
}

TEST_F(ToteTablesTest, AReadingWithoutAStoredRowOrHoseCountsFromZero)
{
    // Gives pump 3 a stored value, so the zeros expected for its hoses 0 and 5 come from the hose
    // check and not from an empty row.
    storeClosingLitres(3, field::Totalise::CloseEToteL2, 77.0);
    struct Case {
        int pump;
        int hose;
    };
    // Pump 33 has no row; hoses 0 and 5 lie just outside 1 to 4.
    for (const Case c : {Case{33, 1}, Case{3, 0}, Case{3, 5}})
        EXPECT_EQ(storedClosingLitres(c.pump, c.hose), 0) << c.pump << "/" << c.hose;
    EXPECT_EQ(storedClosingLitres(3, 2), 77.0);
}

TEST_F(ToteTablesTest, AHistoryRowCarriesThePeriodAndShiftOfTheClose)
{
    std::vector<std::string> errors;
    WriteToteHist({7, "41", 12, 3, 98765.4, text::Currency::fromDouble(1234567.89)},
                  [&](const std::string& line) { errors.push_back(line); });

    db::Table history("ConfigData", "ToteHist");
    history.open();
    ASSERT_EQ(history.recordCount(), 1);
    EXPECT_EQ(history.fieldByName(field::ToteHist::Period).asInteger(), 7);
    EXPECT_EQ(history.fieldByName(field::ToteHist::Shift).asString(), "41");
    EXPECT_EQ(history.fieldByName(field::ToteHist::Pump).asInteger(), 12);
    EXPECT_EQ(history.fieldByName(field::ToteHist::Hose).asInteger(), 3);
    EXPECT_DOUBLE_EQ(history.fieldByName(field::ToteHist::OpenLit).asFloat(), 98765.4);
    // Money is compared in raw units, as it is stored, so no rounding of a double can blur the
    // result.
    EXPECT_EQ(history.fieldByName(field::ToteHist::OpenCurr).asMoney().units,
              text::Currency::fromDouble(1234567.89).raw());
    EXPECT_TRUE(errors.empty());
}

TEST_F(ToteTablesTest, AHistoryRowThatCannotBeWrittenIsLoggedAndLeavesNoRow)
{
    // With the table gone, the write throws inside WriteToteHist, which must turn the exception
    // into one log line.
    db::Database::fromAlias("ConfigData").deleteTable("ToteHist");
    std::vector<std::string> errors;
    WriteToteHist({1, "2", 3, 1, 0, {}}, [&](const std::string& line) { errors.push_back(line); });
    EXPECT_EQ(errors, std::vector<std::string>{"Code - 218 - Update Problem"});
    // The failed write must not create the table again.
    EXPECT_FALSE(db::Database::fromAlias("ConfigData").tableExists("ToteHist"));
}

}  // namespace
}  // namespace qem::domain::totes
