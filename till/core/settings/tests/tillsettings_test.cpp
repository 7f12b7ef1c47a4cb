/*
 * Writes QemPos.Ini on a temporary station, loads it through QemPosIniFile and loadTillSettings,
 * and compares members of the resulting TillSettings as text. One table covers defaults, values
 * read from the file and values derived from others. The remaining tests look at what a load does
 * beyond reading: which keys it writes back, what a second load resets or keeps, and how it fails
 * on a file it cannot read.
 */
#include "till/core/settings/tillsettings.h"

#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

namespace qem::till::core::settings {
namespace {

constexpr const char* kIni = "C:\\QemPos\\QemPos.Ini";

// A member as text, so one table can hold flags, numbers and texts.
using Member = std::function<std::string(const TillSettings&)>;

std::string text(bool v) { return v ? "1" : "0"; }
std::string text(int v) { return std::to_string(v); }
// Stream formatting drops needless zeros, so 1.0 becomes 1 and 15.5 stays 15.5; std::to_string
// would give 1.000000.
std::string text(double v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}
std::string text(const std::string& v) { return v; }

// A macro is used because the members differ in type. Each use makes its own lambda, in which the
// member's type picks the text overload, and all of them fit the one Member type.
#define MEMBER(name) Member([](const TillSettings& s) { return text(s.name); })

// One row of the rule table: file is the entire content of the ini file, and rule serves only to
// name the row when it fails.
struct Case {
    const char* rule;
    const char* file;
    Member member;
    std::string expected;
};

class TillSettingsTest : public testing::station::StationTest {
protected:
    // Overwrites the file and starts from a new TillSettings, so nothing from an earlier row can
    // reach the next. The file object is made after the write, and the load may itself add keys to
    // the file on disk.
    TillSettings load(std::string_view fileText)
    {
        station.writeFile(kIni, fileText);
        qem::settings::QemPosIniFile file;
        TillSettings settings;
        loadTillSettings(file, settings);
        return settings;
    }
};

TEST_F(TillSettingsTest, ReadsEachKeyWithItsTypeAndDefault)
{
    // Expected values follow the text overloads: a flag that is on and a number 1 both read 1,
    // while the drawer limit is a text member and keeps its 0.00. Rows that share a key name
    // across sections check that they stay apart: Enable=0 under Debug leaves the totaliser tests
    // at 1. The tagging rows show that either section is enough to switch tagging on, and that
    // both at 0 leave it off.
    const Case cases[] = {
        // Defaults of a file that holds nothing.
        {"lock clean-up on by default", "", MEMBER(LockCleanupEnabled), "1"},
        {"totaliser tests on by default", "", MEMBER(VTotesEnabled), "1"},
        {"AGW CRC ignored by default", "", MEMBER(DebugAgwIgCrc), "1"},
        {"quantity column shown by default", "", MEMBER(QtyColumnVisible), "1"},
        {"max-delivery grades on by default", "", MEMBER(MaxDelGradesEnabled), "1"},
        {"tag enrolment pump default", "", MEMBER(DebugPumpNumTag), "1"},
        {"drawer limit default", "", MEMBER(CashDrawerLimitText), "0.00"},
        {"warehouse default", "", MEMBER(WarehouseName), "C-Store/Fc"},
        {"VAT rate default", "", MEMBER(CompanyVatRate), "1"},
        {"stack limit default", "", MEMBER(SaleStackLimit), "2"},
        {"tank count default", "", MEMBER(TankCount), "1"},
        {"pump count default", "", MEMBER(PumpCount), "0"},
        {"shift default", "", MEMBER(CurrentShift), "1"},
        {"shift label empty without the key", "", MEMBER(ShiftNumberText), ""},
        {"till name empty by default", "", MEMBER(TillId), ""},
        {"no log-in by default", "", MEMBER(PasswordRequired), "0"},
        // Values of the file, sections and keys in any case.
        {"integer", "[debug]\r\npumpnumtag=75\r\n", MEMBER(DebugPumpNumTag), "75"},
        {"switch off", "[STARTUP]\r\nLCK_NET=0\r\n", MEMBER(LockCleanupEnabled), "0"},
        {"Startup and StartUp are one section", "[startup]\r\nWindowsKeys=1\r\n", MEMBER(WindowsKeys), "1"},
        {"quantity column hidden", "[Main]\r\nQty=0\r\n", MEMBER(QtyColumnVisible), "0"},
        {"real", "[Company]\r\nVATRate=15.5\r\n", MEMBER(CompanyVatRate), "15.5"},
        {"text", "[Main]\r\nTillNumber=POS 4 - F\r\n", MEMBER(TillId), "POS 4 - F"},
        {"key spelled as the configuration writes it", "[Main]\r\nWareHouse=Shop\r\n", MEMBER(WarehouseName), "Shop"},
        {"malformed integer keeps the default", "[Debug]\r\nPumpNumTag=fast\r\n", MEMBER(DebugPumpNumTag), "1"},
        {"shift number", "[Main]\r\nShiftNumber=42\r\n", MEMBER(CurrentShift), "42"},
        {"shift counter follows the shift", "[Main]\r\nShiftNumber=42\r\n", MEMBER(ShiftCounter), "42"},
        {"shift label as written", "[Main]\r\nShiftNumber=42\r\n", MEMBER(ShiftNumberText), "42"},
        {"same key in another section: debug memo", "[Debug]\r\nEnable=1\r\n", MEMBER(DebugEnable), "1"},
        {"same key in another section: totaliser tests untouched", "[Debug]\r\nEnable=0\r\n", MEMBER(VTotesEnabled), "1"},
        {"totaliser tests off", "[VTotes]\r\nEnable=0\r\n", MEMBER(VTotesEnabled), "0"},
        {"tank gauge", "[TankGauge]\r\nEnabled=1\r\n", MEMBER(TankGaugeEnabled), "1"},
        {"third depot tag", "[Depo]\r\nThirdTagEnable=1\r\n", MEMBER(DepoThirdTagEnable), "1"},
        {"sound card", "[Main]\r\nSoundCard=1\r\n", MEMBER(SoundCardEnabled), "1"},
        {"smart cards", "[Added]\r\nSmartCards=1\r\n", MEMBER(SmartCards), "1"},
        {"branch code", "[Ulmaq]\r\nBranchCode=017\r\n", MEMBER(BranchCode), "017"},
        {"receipt message", "[Receipt]\r\nMessage=Thank you\r\n", MEMBER(ReceiptMessage), "Thank you"},
        // Values derived from others.
        {"log-in enforces rights", "[Main]\r\nPassword=1\r\n", MEMBER(RightsEnforced), "1"},
        {"depot tagging switches tagging on", "[Debtor]\r\nTagging=0\r\n[Depo]\r\nTagging=1\r\n", MEMBER(TaggingEnabled), "1"},
        {"debtor tagging alone", "[Debtor]\r\nTagging=1\r\n", MEMBER(TaggingEnabled), "1"},
        {"no tagging", "[Debtor]\r\nTagging=0\r\n[Depo]\r\nTagging=0\r\n", MEMBER(TaggingEnabled), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(c.member(load(c.file)), c.expected);
    }
}

TEST_F(TillSettingsTest, WritesBackTheMarkedKeysWithTheValueRead)
{
    // The returned settings are ignored, since this test reads the file afterwards. CheckAtt keeps
    // the 1 it was given, although its default is 0, and the absent VTotes key is added with its
    // default of 1.
    load("[Main]\r\nCheckAtt=1\r\n");
    ini::IniFile file(kIni);
    EXPECT_EQ(file.readString("Main", "CheckAtt"), "1");
    EXPECT_EQ(file.readString("VTotes", "Enable"), "1");
    // Only the marked keys are added; every other default stays out of the file.
    EXPECT_FALSE(file.valueExists("Debug", "PumpNumTag"));
    EXPECT_FALSE(file.valueExists("StartUp", "Lck_Net"));
}

TEST_F(TillSettingsTest, WriteBackCreatesAMissingFileWithTheDefaults)
{
    // Only the folder is created, so the load finds no file and the two keys read below must come
    // from its write-back.
    std::filesystem::create_directories(station.path("C:\\QemPos"));
    qem::settings::QemPosIniFile file;
    TillSettings settings;
    loadTillSettings(file, settings);
    const ini::IniFile written(kIni);
    EXPECT_EQ(written.readString("Main", "CheckAtt"), "0");
    EXPECT_EQ(written.readString("VTotes", "Enable"), "1");
}

// Loads twice into the same object. The first load takes 5 from the file; once the key is gone the
// second must return to the default of 2, not keep the 5. The prefix and the table suffix are set
// by hand and have to survive both loads.
TEST_F(TillSettingsTest, ReloadTakesDefaultsAfreshAndKeepsValuesSetElsewhere)
{
    station.writeFile(kIni, "[Main]\r\nSaleStack=5\r\n");
    qem::settings::QemPosIniFile file;
    TillSettings settings;
    settings.NetFileDirPrefix = "C:\\";
    settings.StockTableSuffix = "3";
    loadTillSettings(file, settings);
    ASSERT_EQ(settings.SaleStackLimit, 5);

    // The key is deleted through a separate IniFile while file stays in use, so the second load
    // must also notice a change made behind that object.
    ini::IniFile(kIni).deleteKey("Main", "SaleStack");
    loadTillSettings(file, settings);
    EXPECT_EQ(settings.SaleStackLimit, 2);
    EXPECT_EQ(settings.NetFileDirPrefix, "C:\\");
    EXPECT_EQ(settings.StockTableSuffix, "3");
}

TEST_F(TillSettingsTest, UnreadableFileIsAnError)
{
    // A folder under the ini file's name exists but cannot be read as a file. This differs from a
    // missing file, which a load creates without an error.
    std::filesystem::create_directories(station.path(kIni));
    qem::settings::QemPosIniFile file;
    TillSettings settings;
    EXPECT_THROW(loadTillSettings(file, settings), ini::IniError);
}

}  // namespace
}  // namespace qem::till::core::settings
