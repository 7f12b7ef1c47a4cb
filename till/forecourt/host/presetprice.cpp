#include "till/forecourt/host/presetprice.h"

#include "platform/db/transaction.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/host/configtable.h"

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

void writePresetPrices(const PresetPriceChange& change, const TillSettings& settings)
{
    db::Transaction transaction({db::Database::fromAlias("ConfigData")});
    {
        ConfigTable table("Grade", settings);
        table->first();
        for (int grade = 1; grade <= static_cast<int>(Grades) && !table->eof(); ++grade) {
            table->edit();
            table->fieldByName("Price1").setAsMoney(db::MoneyUnits{Currency::fromDouble(change.Price[grade]).raw()});
            table->post();
            table->next();
        }
    }
    transaction.commit();
}

}  // namespace qem
