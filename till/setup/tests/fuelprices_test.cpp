/*
 * Follows fuel prices from the text boxes to the grade table, and through a preset change that is
 * stored for later. Boxes are read into money first, and only a full set of good prices is meant
 * to go on to a change. The preset tests store a moment and prices, then read them back both
 * through the forecourt's own reader and as box texts, since the two must agree.
 */
#include "till/setup/fuelprices.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "platform/text/regionalsettings.h"
#include "platform/text/timetext.h"
#include "till/forecourt/host/presetprice.h"
#include "till/setup/tests/fakeforecourt.h"
#include "till/setup/tests/setupstation.h"

#include <gtest/gtest.h>

namespace qem::till::setup::testing {
namespace {

using FuelPrices = SetupStation;

// The old price carries the currency sign for display, while the box text is the bare number so
// that it can be read back as a price.
TEST_F(FuelPrices, TheWindowsShowTheGradesWithTheirPumpPrices)
{
    const auto grades = readGradePrices(settings);
    ASSERT_EQ(grades.size(), 6u);
    EXPECT_EQ(grades[0].name, "UNLEADED 95");
    EXPECT_EQ(oldPriceText(grades[0].price), "R  22.49");
    EXPECT_EQ(priceBoxText(grades[0].price), "22.49") << "a box starts at the price it would change";
}

// The bad box is reported by its index from 0, so "twenty" in the third box gives 2. Negative and
// empty boxes are refused like words, while "23" and "24.1" are accepted as 23.00 and 24.10.
TEST_F(FuelPrices, EveryBoxMustHoldAPriceBeforeAnythingChanges)
{
    struct Case {
        std::vector<std::string> boxes;
        std::optional<std::size_t> badBox;
    };
    const Case cases[] = {
        {{"22.49", "23", "24.1", "25.00", "26.00", "27.00"}, std::nullopt},
        {{"22.49", "23", "twenty", "25.00", "26.00", "27.00"}, 2},
        {{"22.49", "-1.00", "24.00"}, 1},
        {{"-0.01"}, 0},
        {{"22.49", ""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes.size());
        const PriceBoxes read = readPriceBoxes(c.boxes);
        EXPECT_EQ(read.badBox, c.badBox);
        // The expected list belongs to the one good case; a further good case with other prices
        // would need a list of its own.
        if (!c.badBox) {
            EXPECT_EQ(read.prices, (std::vector<text::Currency>{money("22.49"), money("23"), money("24.10"),
                                                                money("25"), money("26"), money("27")}));
        }
    }
}

// The recorded calls are compared as a list, so their order counts: the prices are loaded before
// the change is flagged.
TEST_F(FuelPrices, AChangeReachesTheGradesThenTheEngineAndEveryPump)
{
    const std::vector<text::Currency> prices{money("23.00"), money("24.00"), money("25.00"),
                                       money("26.00"), money("27.00"), money("28.00")};
    RecordingReload forecourt;
    changeFuelPrices(prices, settings, &forecourt);
    EXPECT_EQ(pumpPrices(), prices);
    EXPECT_EQ(forecourt.calls, (std::vector<std::string>{"LoadPriceInfo", "FlagPriceChange"}));
}

// Cutting six grades to four checks that prices are matched to the rows that exist. It also runs a
// change with no forecourt to tell, which a null reload stands for.
TEST_F(FuelPrices, OnlyTheGradesThereAreTakeAPrice)
{
    {
        db::Table grades("ConfigData", "Grade");
        grades.open();
        grades.last();
        grades.deleteRecord();
        // The cursor is sent to the end again because the row to delete must be the new last one,
        // wherever the first deletion left it.
        grades.last();
        grades.deleteRecord();
    }
    ASSERT_EQ(readGradePrices(settings).size(), 4u);
    const auto before = pumpPrices();
    changeFuelPrices(std::vector<text::Currency>{money("30.00"), money("31.00"), money("32.00"), money("33.00")},
                     settings, nullptr);
    EXPECT_EQ(pumpPrices(),
              (std::vector<text::Currency>{money("30.00"), money("31.00"), money("32.00"), money("33.00")}))
        << "the last row keeps its own box's price";
    EXPECT_NE(pumpPrices(), before);
}

// A preset has to come back as the same moment and the same money under differing separators and
// date orders. In the second region the dot separates both dates and thousands, and the comma
// marks decimals.
TEST_F(FuelPrices, APresetIsReadBackByTheEngineInEveryRegion)
{
    text::RegionalSettings european;
    european.shortDateFormat = "dd/mm/yyyy";
    european.dateSeparator = ".";
    european.longTimeFormat = "hh:nn:ss";
    european.decimalSeparator = ",";
    european.thousandSeparator = ".";
    const std::pair<const char*, text::RegionalSettings> regions[] = {{"the stations' own", text::RegionalSettings()},
                                                                {"day first, decimal comma", european}};
    const clock::LocalDateTime moment = clock::makeLocalDateTime({2024, 3, 6, 5, 30, 0, 0});
    // 1000 is large enough for the thousands separator to matter.
    const std::vector<text::Currency> prices{money("22.49"), money("23.5"), money("24"),
                                       money("25.01"), money("26.99"), money("1000")};
    for (const auto& [name, regional] : regions) {
        SCOPED_TRACE(name);
        // Lasts for one turn of the loop, so storing and reading back happen under the same
        // settings.
        text::ScopedRegionalSettings scope(regional);

        storePresetChange(moment, prices);

        const forecourt::host::PresetPriceChange stored = forecourt::host::readPresetPriceChange();
        EXPECT_TRUE(stored.OK);
        EXPECT_EQ(text::strToDateTime(stored.Date + " " + stored.Time), moment);
        // The stored prices count from 1 and the given ones from 0. They are compared as money
        // because the stored ones are doubles.
        for (int grade = 1; grade <= PriceGrades; ++grade)
            EXPECT_EQ(text::Currency::fromDouble(stored.Price[grade]), prices[grade - 1]) << grade;
        const auto pending = pendingPreset(6);
        ASSERT_TRUE(pending);
        EXPECT_EQ(pending->message, "Pre Set set for  " + stored.Date + "  " + stored.Time);
        EXPECT_EQ(pending->boxes[0], priceBoxText(prices[0]));
        EXPECT_EQ(readPriceBoxes(pending->boxes).prices, prices) << "the boxes read back as they were stored";
    }
}

// Something is stored first, so that clearing has a preset to remove.
TEST_F(FuelPrices, ClearingLeavesNothingPending)
{
    storePresetChange(clock.now(), std::vector<text::Currency>{money("22.49")});
    forecourt::host::clearPresetPriceChange();
    EXPECT_FALSE(pendingPreset(6));
}

// The texts are compared to the letter, with their spacing and the "\n\r" line ends.
TEST_F(FuelPrices, ThePresetsTexts)
{
    const clock::LocalDateTime moment = clock::makeLocalDateTime({2024, 3, 6, 5, 30, 0, 0});
    EXPECT_EQ(presetQuestion(moment),
              "Do you wish to send these Prices \n\r on 2024/03/06\n\r at 05:30:00 AM\n\r to the Pumps ! ");
    EXPECT_EQ(presetLogLine(moment), "Preset Price Change Loaded bu User ->  Date : 2024/03/06 Time : 05:30:00 AM");
}

}  // namespace
}  // namespace qem::till::setup::testing
