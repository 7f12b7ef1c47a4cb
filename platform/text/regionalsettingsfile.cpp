/*
 * Builds regional settings from an ini file, starting from the defaults and replacing them field
 * by field. The result is just returned; it takes effect once the caller passes it to setCurrent.
 */
#include "platform/ini/inifile.h"
#include "platform/text/regionalsettings.h"

namespace qem::text {

RegionalSettings RegionalSettings::load(const ini::IniFile& file)
{
    constexpr const char* section = "Regional";
    RegionalSettings settings;
    // The field's present value, still the default, is handed over as the fallback, so the
    // defaults stay defined in the struct alone.
    const auto text = [&](const char* key, std::string& field) { field = file.readString(section, key, field); };
    const auto number = [&](const char* key, int& field) { field = file.readInteger(section, key, field); };
    text("CurrencySymbol", settings.currencySymbol);
    number("CurrencyFormat", settings.currencyFormat);
    number("NegativeCurrencyFormat", settings.negativeCurrencyFormat);
    number("CurrencyDecimals", settings.currencyDecimals);
    text("ThousandSeparator", settings.thousandSeparator);
    text("DecimalSeparator", settings.decimalSeparator);
    text("DateSeparator", settings.dateSeparator);
    text("TimeSeparator", settings.timeSeparator);
    text("ShortDateFormat", settings.shortDateFormat);
    text("LongTimeFormat", settings.longTimeFormat);
    text("TimeAM", settings.timeAM);
    text("TimePM", settings.timePM);
    number("CodePage", settings.codePage);
    return settings;
}

RegionalSettings RegionalSettings::loadStationFile()
{
    // The temporary IniFile lives until load has returned, and the settings hold their own
    // strings.
    return load(ini::IniFile(FileName));
}

}  // namespace qem::text
