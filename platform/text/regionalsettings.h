#pragma once
// The regional settings that the programs format money, numbers, dates and times with. They are
// the station's, not the machine's locale: a program loads them once at start from "Regional.Ini"
// in the Windows folder and makes them current; tests set their own. The defaults are those of
// the stations the suite was made for: rand amounts with two decimals, "1,234.50", dates as
// "2009/06/22" and times as "08:15:32 AM".

#include <string>

namespace qem::ini {
class IniFile;
}

namespace qem::text {


struct RegionalSettings {
    std::string currencySymbol = "R";
    // Placement of symbol and amount: 0 "R1", 1 "1R", 2 "R 1", 3 "1 R".
    int currencyFormat = 2;
    // Negative amounts: 0 "(R1)" to 15 "(1 R)", in the usual order of these codes.
    int negativeCurrencyFormat = 9;
    int currencyDecimals = 2;
    std::string thousandSeparator = ",";
    std::string decimalSeparator = ".";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string shortDateFormat = "yyyy/mm/dd";
    std::string longTimeFormat = "hh:nn:ss AMPM";
    std::string timeAM = "AM";
    std::string timePM = "PM";
    // The 8-bit character set of the text files the station prints or files.
    int codePage = 1252;

    static const RegionalSettings& current();
    static void setCurrent(const RegionalSettings& settings);

    // Section [Regional], one key per field named as the field ("CurrencySymbol", "ShortDateFormat");
    // a missing key or file keeps the default.
    static RegionalSettings load(const ini::IniFile& file);
    static RegionalSettings loadStationFile();  // FileName in the Windows folder
    static constexpr const char* FileName = "Regional.Ini";
};

// Makes settings current for a scope and restores the previous ones afterwards (tests).
class ScopedRegionalSettings {
public:
    explicit ScopedRegionalSettings(const RegionalSettings& settings);
    ~ScopedRegionalSettings();
    ScopedRegionalSettings(const ScopedRegionalSettings&) = delete;
    ScopedRegionalSettings& operator=(const ScopedRegionalSettings&) = delete;

private:
    RegionalSettings previous_;
};

}  // namespace qem::text
