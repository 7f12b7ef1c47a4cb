#include "till/forecourt/host/presetprice.h"

#include "platform/db/transaction.h"
#include "platform/ini/inifile.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/host/configtable.h"

namespace qem {

namespace {

constexpr const char* Section = "PreSet";

}  // namespace

PresetPriceChange readPresetPriceChange()
{
    const IniFile file = tillSettingsFile();
    PresetPriceChange change;
    change.OK = file.readBool(Section, "OK", false);
    change.Date = file.readString(Section, "Date");
    change.Time = file.readString(Section, "Time");
    for (int grade = 1; grade <= static_cast<int>(Grades); ++grade)
        change.Price[grade] = file.readFloat(Section, "Price" + std::to_string(grade), 0.0);
    return change;
}

void clearPresetPriceChange()
{
    tillSettingsFile().writeBool(Section, "OK", false);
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
