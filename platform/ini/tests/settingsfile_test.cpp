/*
 * Tests typed access to an ini file, where a constant carries the section, key, value type and
 * default, and SettingsFile reads or writes through it. The constants below are tied to SampleIni,
 * whose path tells both the fixture and SettingsFile which file to use. The tests cover reading,
 * falling back to defaults, raw text, writing and a file that cannot be read.
 */
#include "platform/ini/settingsfile.h"

#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <string>

namespace qem::ini {
namespace {

// Serves only as a type: it is the template argument that binds keys and file object together, and
// no object of it is needed.
struct SampleIni {
    static constexpr std::string_view path = "C:\\QemPos\\Sample.Ini";
};

constexpr SettingKey<SampleIni, bool> Flag{"Main", "Flag", true};
constexpr SettingKey<SampleIni, int> Count{"Main", "Count", 7};
constexpr SettingKey<SampleIni, double> Rate{"Company", "VATRate", 1.5};
constexpr SettingKey<SampleIni, std::string> Name{"Main", "Name", "C-Store/Fc"};

class SettingsFileTest : public testing::station::StationTest {
protected:
    // The empty braces build a default SettingsFile; it needs no path argument because SampleIni
    // supplies it.
    SettingsFile<SampleIni> fileWith(std::string_view text)
    {
        station.writeFile(SampleIni::path, text);
        return {};
    }
};

TEST_F(SettingsFileTest, ReadsEachKindAsTheSuiteSpellsIt)
{
    // [MAIN] and flag differ in case from the declared names, $1A is hex for 26, and the blanks
    // around Shop are dropped.
    const auto file = fileWith("[MAIN]\r\nflag=0\r\nCount=$1A\r\nName= Shop \r\n[Company]\r\nVATRate=15.5\r\n");
    EXPECT_FALSE(file.read(Flag));
    EXPECT_EQ(file.read(Count), 26);
    EXPECT_EQ(file.read(Rate), 15.5);
    EXPECT_EQ(file.read(Name), "Shop");
}

TEST_F(SettingsFileTest, AMissingOrMalformedValueReadsAsTheDeclaredDefault)
{
    struct Case {
        const char* rule;
        const char* text;
    };
    // The case without a file has to stay first: all cases share one station, and each later one
    // leaves a Sample.Ini behind.
    const Case cases[] = {
        {"no file", nullptr},
        {"no section", "[Other]\r\nCount=3\r\n"},
        {"no key", "[Main]\r\nOther=3\r\n"},
        {"not a number", "[Main]\r\nFlag=yes\r\nCount=seven\r\n[Company]\r\nVATRate=15,5\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const SettingsFile<SampleIni> file = c.text ? fileWith(c.text) : SettingsFile<SampleIni>();
        EXPECT_TRUE(file.read(Flag));
        EXPECT_EQ(file.read(Count), 7);
        EXPECT_EQ(file.read(Rate), 1.5);
        if (!c.text) {
            EXPECT_EQ(file.read(Name), "C-Store/Fc");
        }
    }
}

TEST_F(SettingsFileTest, AReaderMayKeepTheDefaultItHasAlwaysReadWith)
{
    const auto file = fileWith("[Main]\r\nOther=1\r\n");
    // The default passed in the call wins over the declared 7, for this call only.
    EXPECT_EQ(file.read(Count, 32), 32);
    EXPECT_EQ(file.read(Name, "C-Store/FC"), "C-Store/FC");
    // The declared default still holds for every other reader.
    EXPECT_EQ(file.read(Count), 7);
}

TEST_F(SettingsFileTest, TextGivesTheValueAsWrittenWhateverTheKind)
{
    auto file = fileWith("[Main]\r\nCount=42\r\n");
    EXPECT_EQ(file.text(Count), "42");
    // Flag is absent, and text() then gives an empty string or the caller's fallback, not the
    // declared default of true.
    EXPECT_EQ(file.text(Flag), "");
    EXPECT_EQ(file.text(Flag, "0"), "0");
}

TEST_F(SettingsFileTest, WritesEachKindSoThatOtherProgramsReadItBack)
{
    auto file = fileWith("");
    file.write(Flag, false);
    file.write(Count, -3);
    file.write(Rate, 14.0);
    file.write(Name, "POS 4 - F");
    // Name was written after Rate but joins the existing [Main], so it stands before [Company].
    // The whole number 14.0 is stored as 14.
    EXPECT_EQ(station.readFile(SampleIni::path), "[Main]\r\nFlag=0\r\nCount=-3\r\nName=POS 4 - F\r\n\r\n[Company]\r\nVATRate=14\r\n");
    EXPECT_FALSE(file.read(Flag));
    EXPECT_EQ(file.read(Count), -3);
    EXPECT_EQ(file.read(Rate), 14.0);
    EXPECT_EQ(file.read(Name), "POS 4 - F");
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadIsAnError)
{
    // A folder in the file's place makes the read fail; that must surface as an error and not as
    // the default 7, which stands for a missing file or value.
    std::filesystem::create_directories(station.path(SampleIni::path));
    const SettingsFile<SampleIni> file;
    EXPECT_THROW(file.read(Count), IniError);
}

}  // namespace
}  // namespace qem::ini
