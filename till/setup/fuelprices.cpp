/*
 * Reads grade prices from the Grade table, turns them into box texts and back, and passes a
 * checked set on as an immediate or a preset change. Box texts go through readPriceBoxes first;
 * the functions that write take its prices as given and check nothing themselves. Prices are
 * matched to grades by position alone, so their order must stay that of the boxes.
 */
#include "till/setup/fuelprices.h"

#include "platform/db/moneyfield.h"
#include "platform/text/convert.h"
#include "platform/text/dateformat.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"
#include "till/forecourt/host/configtable.h"
#include "till/forecourt/host/presetprice.h"

namespace qem::till::setup {

std::vector<GradePrice> readGradePrices(const core::settings::TillSettings& settings)
{
    std::vector<GradePrice> grades;
    forecourt::host::ConfigTable table("Grade", settings);
    // The size test ends the loop after six rows, so further grades in the table are left out.
    for (table->first(); !table->eof() && grades.size() < PriceGrades; table->next())
        grades.push_back({table->fieldByName(field::Grade::GradeName).asString(),
                          db::moneyOf(table->fieldByName(field::Grade::Price1))});
    return grades;
}

std::string priceBoxText(text::Currency price)
{
    // The decimals come from the regional settings: with two of them, a price of 12.5 is shown
    // with two decimals.
    const auto& regional = text::RegionalSettings::current();
    return floatToStrF(price, text::FloatFormat::Fixed, 18, regional.currencyDecimals, regional);
}

std::string oldPriceText(text::Currency price)
{
    return text::RegionalSettings::current().currencySymbol + "  " + priceBoxText(price);
}

std::optional<text::Currency> boxPrice(std::string_view box)
{
    const auto amount = text::tryStrToCurr(box);
    // Zero passes; only unreadable text and negative amounts are refused.
    if (!amount || *amount < text::Currency())
        return std::nullopt;
    return amount;
}

PriceBoxes readPriceBoxes(std::span<const std::string> boxes)
{
    PriceBoxes read;
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        const auto price = boxPrice(boxes[box]);
        // Prices already read are dropped, so a caller never gets part of a set: "10", "abc", "9"
        // gives no prices and badBox 1.
        if (!price)
            return {{}, box};
        read.prices.push_back(*price);
    }
    return read;
}

void changeFuelPrices(std::span<const text::Currency> prices, const core::settings::TillSettings& settings,
                      PriceReload* forecourt)
{
    // The tables are written first because the reload reads them; if the write throws, the
    // forecourt is not touched. The pumps are flagged last, so that none is told to take its
    // prices before the new ones are loaded. Without a forecourt the change ends with the write.
    forecourt::host::writeFirstLevelPrices(prices, settings);
    if (!forecourt)
        return;
    forecourt->LoadPriceInfo();
    forecourt->FlagPriceChange();
}

void storePresetChange(clock::LocalDateTime moment, std::span<const text::Currency> prices)
{
    // The moment is stored as date and time texts, which pendingPreset later shows unchanged.
    forecourt::host::storePresetPriceChange(text::dateToStr(moment), text::timeToStr(moment), prices);
}

std::string presetQuestion(clock::LocalDateTime moment)
{
    return "Do you wish to send these Prices \n\r on " + text::dateToStr(moment) + "\n\r" + " at " +
           text::timeToStr(moment) + "\n\r" + " to the Pumps ! ";
}

std::string presetLogLine(clock::LocalDateTime moment)
{
    return "Preset Price Change Loaded bu User ->  Date : " + text::dateToStr(moment) +
           " Time : " + text::timeToStr(moment);
}

std::optional<PendingPreset> pendingPreset(std::size_t grades)
{
    const forecourt::host::PresetPriceChange change = forecourt::host::readPresetPriceChange();
    if (!change.OK)
        return std::nullopt;
    PendingPreset pending{"Pre Set set for  " + change.Date + "  " + change.Time, {}};
    // Price is counted from 1 and the boxes from 0, so Price[1] fills boxes[0]. The second bound
    // keeps the index within the grades the record can hold when a caller asks for more.
    for (std::size_t grade = 1; grade <= grades && grade <= forecourt::driverkit::Grades; ++grade)
        pending.boxes.push_back(priceBoxText(text::Currency::fromDouble(change.Price[grade])));
    return pending;
}

}  // namespace qem::till::setup
