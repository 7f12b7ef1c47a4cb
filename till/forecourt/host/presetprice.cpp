/*
 * Keeps a dated price change in the till's settings file and writes its prices to the Grade table
 * when asked. Storing sets OK last, and the host clears it once the prices are written, so OK
 * alone tells whether a change is pending. Whether the moment has come is for the caller to judge.
 */
#include "till/forecourt/host/presetprice.h"

#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/host/configtable.h"

#include <vector>

namespace qem::till::forecourt::host {

PresetPriceChange readPresetPriceChange()
{
    namespace k = settings::qempos::PreSet;
    const settings::QemPosIniFile file = core::tillSettingsFile();
    PresetPriceChange change;
    change.OK = file.read(k::OK);
    change.Date = file.read(k::Date);
    change.Time = file.read(k::Time);
    for (int grade = 1; grade <= static_cast<int>(driverkit::Grades); ++grade)
        change.Price[grade] = file.read(k::Price(grade));
    return change;
}

void clearPresetPriceChange()
{
    core::tillSettingsFile().write(settings::qempos::PreSet::OK, false);
}

void storePresetPriceChange(const std::string& date, const std::string& time, std::span<const text::Currency> prices)
{
    settings::QemPosIniFile file = core::tillSettingsFile();
    // Grades count from 1 but the span from 0, so prices[0] goes to Price1. Prices beyond the last
    // grade are ignored; with fewer, the remaining entries keep their earlier values.
    for (std::size_t grade = 1; grade <= prices.size() && grade <= driverkit::Grades; ++grade)
        file.write(settings::qempos::PreSet::Price(static_cast<int>(grade)), prices[grade - 1].toDouble());
    file.write(settings::qempos::PreSet::Date, date);
    file.write(settings::qempos::PreSet::Time, time);
    file.write(settings::qempos::PreSet::OK, true);
}

void writePresetPrices(const PresetPriceChange& change, const core::settings::TillSettings& settings)
{
    std::vector<text::Currency> prices;
    for (int grade = 1; grade <= static_cast<int>(driverkit::Grades); ++grade)
        prices.push_back(text::Currency::fromDouble(change.Price[grade]));
    writeFirstLevelPrices(prices, settings);
}

void writeFirstLevelPrices(std::span<const text::Currency> prices, const core::settings::TillSettings& settings)
{
    qem::db::Transaction transaction({qem::db::Database::fromAlias("ConfigData")});
    {
        // The inner block ends the table's use before the commit. An exception on any row skips
        // the commit, so no row keeps a new price.
        ConfigTable table("Grade", settings);
        table->first();
        // Rows are matched by position, not by a grade number: three prices and two rows change
        // two rows.
        for (std::size_t row = 0; row < prices.size() && row < driverkit::Grades && !table->eof(); ++row) {
            table->edit();
            table->fieldByName(field::Grade::Price1).setAsMoney(qem::db::MoneyUnits{prices[row].raw()});
            table->post();
            table->next();
        }
    }
    transaction.commit();
}

}  // namespace qem::till::forecourt::host
