#include "till/forecourt/host/presetprice.h"

#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/host/configtable.h"

#include <vector>

namespace qem {

PresetPriceChange readPresetPriceChange()
{
    namespace k = qempos::PreSet;
    const QemPosIniFile file = tillSettingsFile();
    PresetPriceChange change;
    change.OK = file.read(k::OK);
    change.Date = file.read(k::Date);
    change.Time = file.read(k::Time);
    for (int grade = 1; grade <= static_cast<int>(Grades); ++grade)
        change.Price[grade] = file.read(k::Price(grade));
    return change;
}

void clearPresetPriceChange()
{
    tillSettingsFile().write(qempos::PreSet::OK, false);
}

void storePresetPriceChange(const std::string& date, const std::string& time, std::span<const Currency> prices)
{
    QemPosIniFile file = tillSettingsFile();
    for (std::size_t grade = 1; grade <= prices.size() && grade <= Grades; ++grade)
        file.write(qempos::PreSet::Price(static_cast<int>(grade)), prices[grade - 1].toDouble());
    file.write(qempos::PreSet::Date, date);
    file.write(qempos::PreSet::Time, time);
    file.write(qempos::PreSet::OK, true);
}

void writePresetPrices(const PresetPriceChange& change, const TillSettings& settings)
{
    std::vector<Currency> prices;
    for (int grade = 1; grade <= static_cast<int>(Grades); ++grade)
        prices.push_back(Currency::fromDouble(change.Price[grade]));
    writeFirstLevelPrices(prices, settings);
}

void writeFirstLevelPrices(std::span<const Currency> prices, const TillSettings& settings)
{
    db::Transaction transaction({db::Database::fromAlias("ConfigData")});
    {
        ConfigTable table("Grade", settings);
        table->first();
        for (std::size_t row = 0; row < prices.size() && row < Grades && !table->eof(); ++row) {
            table->edit();
            table->fieldByName(field::Grade::Price1).setAsMoney(db::MoneyUnits{prices[row].raw()});
            table->post();
            table->next();
        }
    }
    transaction.commit();
}

}  // namespace qem
