/*
 * Writes a pending price change into the till's ini file and checks when the host applies it and
 * what it leaves behind. A due change goes into the Grade table, is reloaded into the host's
 * prices, marks the pumps for a price download and clears the pending flag; an early, unreadable
 * or failed one must not get that far. Some tests call ApplyPresetPriceChange directly, others
 * reach it through PollPump on the last pump of a cycle. The last test checks the date and time
 * parsing on its own.
 */
#include "till/forecourt/host/tests/hostfixture.h"

#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/text/timetext.h"

#include <gtest/gtest.h>

namespace qem::till::forecourt::host::testing {
namespace {

// The clock stands at 2024/01/01 08:00:00.
class PresetPrice : public HostTest {
protected:
    // Two pumps make pump 2 the last of the cycle, which the tests going through PollPump rely on.
    PresetPrice() { settings.PumpCount = 2; }

    void writePreset(const std::string& ok, const std::string& date, const std::string& time)
    {
        // The prices mix fractions and whole numbers so that a lost decimal would show. Only the
        // flag and the moment vary between tests.
        writeTillSettings("[PreSet]\nOK=" + ok + "\nDate=" + date + "\nTime=" + time +
                          "\nPrice1=15.25\nPrice2=16.5\nPrice3=17\nPrice4=18\nPrice5=19\nPrice6=20.125\n");
    }

    std::vector<text::Currency> firstLevelPrices()
    {
        std::vector<text::Currency> prices;
        // Reads the table itself, not the host's loaded prices, so a test sees what was really
        // stored. The raw units are carried over without conversion.
        qem::db::Table grade("ConfigData", "Grade");
        grade.open();
        for (grade.first(); !grade.eof(); grade.next())
            prices.push_back(text::Currency::fromRaw(grade.fieldByName(field::Grade::Price1).asMoney().units));
        grade.close();
        return prices;
    }

    // A new IniFile for each question takes the answer from the stored section and not from the
    // host's state.
    bool presetPending() { return ini::IniFile("C:\\QemPos\\QemPos.Ini").readBool("PreSet", "OK"); }
};

TEST_F(PresetPrice, ADueChangeSetsTheFirstLevelPricesAndIsDoneOnce)
{
    // 07:59:00 is one minute before the fixture clock's 08:00:00, so the change is already due.
    writePreset("1", "2024/01/01", "07:59:00 AM");
    ASSERT_TRUE(host().ApplyPresetPriceChange());

    // Raw amounts count ten-thousandths: 15.25 is 152500 and 20.125 is 201250, while fromUnits(17)
    // is 17 whole units.
    EXPECT_EQ(firstLevelPrices(),
              (std::vector<text::Currency>{text::Currency::fromRaw(152500), text::Currency::fromRaw(165000),
                                           text::Currency::fromUnits(17), text::Currency::fromUnits(18),
                                           text::Currency::fromUnits(19), text::Currency::fromRaw(201250)}));
    EXPECT_EQ(host().config().GradePrice[1][6], text::Currency::fromRaw(201250)) << "the prices are reloaded";
    EXPECT_FALSE(presetPending());
    EXPECT_EQ(errorLog,
              std::vector<std::string>{"Preset Price Change Prices Loaded by System 2024/01/01 07:59:00 AM"});
    EXPECT_TRUE(pumps[1].PumpPriceChange);
    // Pump 32 is outside the count of 2, so the marking reaches unused pumps too.
    EXPECT_TRUE(pumps[32].PumpPriceChange);

    // The moment is still in the past; only the cleared pending flag keeps the same prices from
    // being loaded again.
    EXPECT_FALSE(host().ApplyPresetPriceChange());
}

TEST_F(PresetPrice, NothingHappensBeforeTheMomentOrWithoutAPendingChange)
{
    struct Case {
        std::string ok, date, time;
        int captions;  // an early change keeps the caption telling it is pending
        std::vector<std::string> log;
    };
    // "08:00 PM" is 20:00, twelve hours ahead, and shows that seconds may be left out. The row
    // with "0" is long past, so only its flag holds it back. With both texts empty, the blank that
    // joins date and time is all that remains, hence the quoted " " in its message.
    const std::vector<Case> cases{
        {"1", "2024/01/01", "08:00:01 AM", 1, {}},  // one second early
        {"1", "2024/01/01", "08:00 PM", 1, {}},
        {"0", "2023/01/01", "08:00:00 AM", 0, {}},  // not pending
        {"1", "2024/13/01", "08:00:00 AM", 0,
         {"Preset Price Change not loaded - \"2024/13/01 08:00:00 AM\" is no date and time"}},
        {"1", "", "", 0, {"Preset Price Change not loaded - \" \" is no date and time"}},
    };
    // One host serves all the rows, and both unreadable texts are logged, so having told one does
    // not silence a different one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date + " " + c.time);
        writePreset(c.ok, c.date, c.time);
        screen.captions = 0;
        errorLog.clear();
        for (int cycle = 0; cycle < 2; ++cycle)
            EXPECT_FALSE(host().ApplyPresetPriceChange());
        EXPECT_EQ(firstLevelPrices()[0], text::Currency());
        // The caption is set again at each cycle, giving 2 for an early change after two cycles,
        // whereas the log line must not repeat.
        EXPECT_EQ(screen.captions, 2 * c.captions);
        EXPECT_EQ(errorLog, c.log) << "said once, not at every cycle";
    }
    EXPECT_FALSE(pumps[1].PumpPriceChange);
}

TEST_F(PresetPrice, ADueChangeWaitsForTheLastPumpOfTheCycle)
{
    registerDrivers({FakeDriverId::TokheimA});
    setPump(1, {{field::PumpConf::PumpType, "Tokheim A"}});
    setPump(2, {{field::PumpConf::PumpType, "Tokheim A"}});
    ASSERT_TRUE(host().FormCreate());
    // This poll uses up the first-cycle reset before the change is written, so the reset cannot be
    // confused with the change's own effects.
    host().PollPump(1);  // the first cycle's reset
    writePreset("1", "2024/01/01", "07:00:00 AM");

    // The change has been due since 07:00, but pump 1 is not the last of the two, so prices and
    // flag must stay as they were.
    host().PollPump(1);
    EXPECT_TRUE(presetPending());
    EXPECT_EQ(firstLevelPrices()[0], text::Currency());

    host().PollPump(2);
    EXPECT_FALSE(presetPending());
    EXPECT_EQ(firstLevelPrices()[0], text::Currency::fromRaw(152500));
}

TEST_F(PresetPrice, AnUnwritableGradeTableKeepsTheChangePendingAndIsRetriedEveryCycle)
{
    registerDrivers({FakeDriverId::TokheimA});
    setPump(2, {{field::PumpConf::PumpType, "Tokheim A"}});
    ASSERT_TRUE(host().FormCreate());
    host().PollPump(1);  // the first cycle's reset
    writePreset("1", "2024/01/01", "07:00:00 AM");
    // The table is removed only after start-up has succeeded, so what fails is the writing of the
    // new prices.
    qem::db::Database::fromAlias("ConfigData").deleteTable("Grade");

    for (int cycle = 0; cycle < 2; ++cycle) {
        // Clearing the mark each time makes both cycles prove that they set it again. Each poll of
        // pump 2 ends a cycle, so the loop gives two attempts.
        pumps[1].PumpPriceChange = false;
        host().PollPump(2);  // the last pump of the cycle
        EXPECT_TRUE(presetPending());
        EXPECT_TRUE(pumps[1].PumpPriceChange) << "every pump is marked for a price download again";
    }
    // The failed price change must not cost the pump its poll.
    EXPECT_EQ(journal, (Journal{"TFrmTokA.Poll(2)", "TFrmTokA.Poll(2)"}));
    ASSERT_EQ(errorLog.size(), 1u) << "the failure is told once, not at every cycle";
    EXPECT_TRUE(errorLog[0].starts_with("Preset Price Change not completed - ")) << errorLog[0];
}

TEST(RegionalDateTime, FollowsTheShortDateOrderAndTheAmPmMarkers)
{
    text::RegionalSettings dayFirst;
    dayFirst.shortDateFormat = "dd-mm-yyyy";
    dayFirst.dateSeparator = "-";
    // 12:30 AM becomes hour 0, 12:30 PM stays 12 and 1 pm becomes 13; a date alone means midnight
    // and year 24 means 2024. Refused are 30 February, even in a leap year, hour 13 with a PM
    // marker, a separator other than the regional one, and an hour without minutes.
    const std::vector<std::tuple<std::string, text::RegionalSettings, std::optional<clock::DateTimeParts>>> cases{
        {"2024/03/05 12:30:00 AM", {}, clock::DateTimeParts{2024, 3, 5, 0, 30, 0, 0}},
        {"2024/03/05 12:30 PM", {}, clock::DateTimeParts{2024, 3, 5, 12, 30, 0, 0}},
        {"2024/03/05 1:02:03 pm", {}, clock::DateTimeParts{2024, 3, 5, 13, 2, 3, 0}},
        {"2024/03/05 23:15", {}, clock::DateTimeParts{2024, 3, 5, 23, 15, 0, 0}},
        {"24/03/05", {}, clock::DateTimeParts{2024, 3, 5, 0, 0, 0, 0}},
        {"05-03-2024 08:00:00", dayFirst, clock::DateTimeParts{2024, 3, 5, 8, 0, 0, 0}},
        {"2024/02/30 08:00", {}, std::nullopt},
        {"2024/03/05 13:00 PM", {}, std::nullopt},
        {"2024-03-05 08:00", {}, std::nullopt},
        {"2024/03/05 8", {}, std::nullopt},
    };
    for (const auto& [text, regional, expected] : cases) {
        SCOPED_TRACE(text);
        const auto parsed = text::strToDateTime(text, regional);
        // The presence check comes first because a missing value must not be dereferenced below.
        // Its failure ends the test, so later rows are not tried.
        ASSERT_EQ(parsed.has_value(), expected.has_value());
        if (expected) {
            EXPECT_EQ(*parsed, makeLocalDateTime(*expected));
        }
    }
}

}  // namespace
}  // namespace qem::till::forecourt::host::testing
