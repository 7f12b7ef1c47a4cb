#include "till/setup/fuelprices.h"

#include "tables/fieldnames.h"
#include "platform/text/convert.h"
#include "platform/text/dateformat.h"
#include "platform/text/floatformat.h"
#include "till/core/sale/moneyfield.h"
#include "till/forecourt/host/configtable.h"
#include "till/forecourt/host/presetprice.h"

namespace qem::setup {

std::vector<GradePrice> readGradePrices(const TillSettings& settings)
{
    std::vector<GradePrice> grades;
    ConfigTable table("Grade", settings);
    for (table->first(); !table->eof() && grades.size() < PriceGrades; table->next())
        grades.push_back({table->fieldByName(field::Grade::GradeName).asString(),
                          till::moneyOf(table->fieldByName(field::Grade::Price1))});
    return grades;
}

std::string priceBoxText(Currency price)
{
    const auto& regional = RegionalSettings::current();
    return floatToStrF(price, FloatFormat::Fixed, 18, regional.currencyDecimals, regional);
}

std::string oldPriceText(Currency price) { return RegionalSettings::current().currencySymbol + "  " + priceBoxText(price); }

std::optional<Currency> boxPrice(std::string_view box)
{
    const auto amount = tryStrToCurr(box);
    if (!amount || *amount < Currency())
        return std::nullopt;
    return amount;
}

PriceBoxes readPriceBoxes(std::span<const std::string> boxes)
{
    PriceBoxes read;
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        const auto price = boxPrice(boxes[box]);
        if (!price)
            return {{}, box};
        read.prices.push_back(*price);
    }
    return read;
}

void changeFuelPrices(std::span<const Currency> prices, const TillSettings& settings, PriceReload* forecourt)
{
    writeFirstLevelPrices(prices, settings);
    if (!forecourt)
        return;
    forecourt->LoadPriceInfo();
    forecourt->FlagPriceChange();
}

void storePresetChange(LocalDateTime moment, std::span<const Currency> prices)
{
    storePresetPriceChange(dateToStr(moment), timeToStr(moment), prices);
}

std::string presetQuestion(LocalDateTime moment)
{
    return "Do you wish to send these Prices \n\r on " + dateToStr(moment) + "\n\r" + " at " + timeToStr(moment) +
           "\n\r" + " to the Pumps ! ";
}

std::string presetLogLine(LocalDateTime moment)
{
    return "Preset Price Change Loaded bu User ->  Date : " + dateToStr(moment) + " Time : " + timeToStr(moment);
}

std::optional<PendingPreset> pendingPreset(std::size_t grades)
{
    const PresetPriceChange change = readPresetPriceChange();
    if (!change.OK)
        return std::nullopt;
    PendingPreset pending{"Pre Set set for  " + change.Date + "  " + change.Time, {}};
    for (std::size_t grade = 1; grade <= grades && grade <= Grades; ++grade)
        pending.boxes.push_back(priceBoxText(Currency::fromDouble(change.Price[grade])));
    return pending;
}

}  // namespace qem::setup
