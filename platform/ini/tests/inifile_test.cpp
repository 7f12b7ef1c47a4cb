/*
 * Tests IniFile through real files in a temporary station, where paths such as
 * C:\QemPos\QemPos.Ini map to places under the station's root. Most tests put a text in place,
 * call the reader or writer, and then check either the value returned or the exact bytes left in
 * the file. Together they fix the rules for defaults, number formats, layout, deletion and errors.
 * An IniFile is expected to go back to the file on every read, so text written behind its back
 * must show up in the next call.
 */
#include "platform/ini/inifile.h"

#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qem::ini {
namespace {

using ::testing::HasSubstr;

constexpr const char* settingsPath = "C:\\QemPos\\QemPos.Ini";

class IniFileTest : public qem::testing::station::StationTest {
protected:
    // Writes the file first and then opens it; a second call in the same test would replace the
    // contents, since the path is fixed.
    IniFile settingsWith(const std::string& text)
    {
        station.writeFile(settingsPath, text);
        return IniFile(settingsPath);
    }
    std::string settingsText() const { return station.readFile(settingsPath); }
};

TEST_F(IniFileTest, SectionsAndKeysMatchWithoutRegardToCaseAndKeepTheirSpelling)
{
    IniFile ini = settingsWith("[StartUp]\r\nRunBatch=1\r\n");
    EXPECT_EQ(ini.readInteger("Startup", "runbatch"), 1);
    EXPECT_TRUE(ini.sectionExists("STARTUP"));
    EXPECT_TRUE(ini.valueExists("startup", "RUNBATCH"));

    ini.writeString("STARTUP", "RUNBATCH", "0");
    // The caller wrote STARTUP and RUNBATCH, yet the file keeps its own spelling and only the
    // value changes.
    EXPECT_EQ(settingsText(), "[StartUp]\r\nRunBatch=0\r\n");
}

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsAsTheDefault)
{
    // Nothing has been written to the station yet, so the file is absent here; settingsWith
    // creates it further down.
    const IniFile missing("C:\\QemPos\\QemPos.Ini");
    EXPECT_EQ(missing.readString("Main", "TillName", "FC  1 - A"), "FC  1 - A");
    EXPECT_EQ(missing.readInteger("Main", "PumpNumber", 8), 8);
    EXPECT_TRUE(missing.readBool("Main", "Flag", true));
    EXPECT_EQ(missing.readFloat("Main", "Price", 1.25), 1.25);
    EXPECT_FALSE(missing.sectionExists("Main"));
    EXPECT_TRUE(missing.readSections().empty());
    // Reading must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(missing.path()));

    const IniFile ini = settingsWith("[Main]\r\nOther=1\r\n");
    EXPECT_EQ(ini.readString("Main", "TillName", "x"), "x");
    EXPECT_EQ(ini.readString("Printers", "Receipt", "y"), "y");
}

TEST_F(IniFileTest, ValuesAreTrimmedAndAnEmptyValueIsNotTheDefault)
{
    const IniFile ini = settingsWith("[Main]\r\n  TillName  =   FC  2 - B  \r\nEmpty=\r\n");
    EXPECT_EQ(ini.readString("Main", "TillName"), "FC  2 - B");
    // The key is there with nothing after '=', which counts as a value: the result is "" and not
    // "default".
    EXPECT_EQ(ini.readString("Main", "Empty", "default"), "");
    EXPECT_TRUE(ini.valueExists("Main", "Empty"));
}

TEST_F(IniFileTest, NumbersAndFlagsFallBackToTheDefaultWhenNotNumeric)
{
    const IniFile ini = settingsWith(
        "[Main]\r\nDec=12\r\nHex=$1A\r\nCHex=0x1A\r\nWord=True\r\nFive=5\r\nZero=0\r\n"
        "Price=12.75\r\nComma=12,75\r\n");
    EXPECT_EQ(ini.readInteger("Main", "Dec", -1), 12);
    EXPECT_EQ(ini.readInteger("Main", "Hex", -1), 26);
    EXPECT_EQ(ini.readInteger("Main", "CHex", -1), 26);
    // "True" is not a number, so the integer read gives the default; the flag cases below treat
    // the same text alike.
    EXPECT_EQ(ini.readInteger("Main", "Word", -1), -1);
    // A fraction is not cut to 12: text that is not wholly an integer gives the default.
    EXPECT_EQ(ini.readInteger("Main", "Price", -1), -1);

    // A flag is read as a number: 5 is true because it is not zero, and 0 is false even against a
    // default of true. Word is tried with both defaults, since a single one could not tell "read
    // as true" from "fell back to true".
    const struct {
        const char* key;
        bool def;
        bool expected;
    } flags[] = {
        {"Five", false, true}, {"Zero", true, false}, {"Word", true, true},
        {"Word", false, false}, {"Missing", true, true}, {"Missing", false, false},
    };
    for (const auto& f : flags)
        EXPECT_EQ(ini.readBool("Main", f.key, f.def), f.expected) << f.key << " default " << f.def;

    EXPECT_EQ(ini.readFloat("Main", "Price", -1), 12.75);
    EXPECT_EQ(ini.readFloat("Main", "Dec", -1), 12.0);
    // Only a point separates decimals, so 12,75 falls back to -1 instead of reading as 12.
    EXPECT_EQ(ini.readFloat("Main", "Comma", -1), -1.0);
}

TEST_F(IniFileTest, WritesFlagsAsOneAndZeroWithPointDecimalsAndCrLfLines)
{
    IniFile ini = settingsWith("");
    ini.writeBool("Main", "Flag", true);
    ini.writeBool("Main", "Off", false);
    ini.writeInteger("Main", "Count", -3);
    ini.writeFloat("PreSet", "Price1", 12.5);
    ini.writeString("PreSet", "Date", "2026/12/17");
    // Sections and keys stand in the order they were first written, with one blank line before
    // [PreSet] and none before the first section.
    EXPECT_EQ(settingsText(),
              "[Main]\r\nFlag=1\r\nOff=0\r\nCount=-3\r\n\r\n[PreSet]\r\nPrice1=12.5\r\nDate=2026/12/17\r\n");
    EXPECT_TRUE(ini.readBool("Main", "Flag"));
    EXPECT_EQ(ini.readFloat("PreSet", "Price1"), 12.5);
}

TEST_F(IniFileTest, KeepsOrderAndCommentsWhenWriting)
{
    IniFile ini = settingsWith(
        "; till settings\r\n\r\n[Printers]\r\nReceipt=EPSON\r\n; the slip printer\r\nSlip=OKI\r\n"
        "\r\n; startup\r\n[Main]\r\nZeta=1\r\nAlpha=2\r\n");
    ini.writeString("printers", "receipt", "STAR");
    // Middle goes after Alpha, the last entry of [Main]: keys are appended, not sorted.
    ini.writeString("Main", "Middle", "3");
    ini.writeString("Debug", "Trace", "0");
    EXPECT_EQ(settingsText(),
              "; till settings\r\n\r\n[Printers]\r\nReceipt=STAR\r\n; the slip printer\r\nSlip=OKI\r\n"
              "\r\n; startup\r\n[Main]\r\nZeta=1\r\nAlpha=2\r\nMiddle=3\r\n\r\n[Debug]\r\nTrace=0\r\n");
    // Debug did not exist before, so it was added at the end, and the comments do not appear as
    // names.
    EXPECT_EQ(ini.readSections(), (std::vector<std::string>{"Printers", "Main", "Debug"}));
    EXPECT_EQ(ini.readSection("MAIN"), (std::vector<std::string>{"Zeta", "Alpha", "Middle"}));
}

TEST_F(IniFileTest, DeleteKeyAndEraseSectionRemoveOnlyWhatTheyName)
{
    IniFile ini = settingsWith("[Main]\r\nA=1\r\nB=2\r\n[Sale]\r\nSix=1\r\n[Other]\r\nC=3\r\n");
    ini.deleteKey("main", "a");
    ini.eraseSection("SALE");
    // Deleting from a section that does not exist is no error and changes nothing.
    ini.deleteKey("Missing", "X");
    EXPECT_EQ(ini.readSections(), (std::vector<std::string>{"Main", "Other"}));
    EXPECT_EQ(ini.readSection("Main"), (std::vector<std::string>{"B"}));
    EXPECT_EQ(ini.readInteger("Other", "C"), 3);

    // Deletes on an absent file are accepted as well, and must not leave an empty file behind.
    IniFile missing("C:\\QemPos\\Backup.Ini");
    missing.deleteKey("BackUpNu", "Count");
    missing.eraseSection("BackUpNu");
    EXPECT_FALSE(std::filesystem::exists(missing.path()));
}

TEST_F(IniFileTest, EveryReadSeesWhatAnotherProgramWroteSince)
{
    // One object serves both reads, so a copy of the text kept from the first would make the
    // second return the old 0.
    const IniFile flags = settingsWith("[Main]\r\nCloseProgram=0\r\n");
    EXPECT_FALSE(flags.readBool("Main", "CloseProgram"));
    station.writeFile(settingsPath, "[Main]\nCloseProgram=1\n");  // LF only, as another editor may leave it
    EXPECT_TRUE(flags.readBool("Main", "CloseProgram"));
}

TEST_F(IniFileTest, BareNamesLiveInTheWindowsFolder)
{
    // A name without a folder is placed in the station's Windows folder.
    IniFile pump("Pump1.Ini");
    EXPECT_EQ(pump.path(), station.root() / "Windows" / "Pump1.Ini");
    pump.writeInteger("Main", "PumpType", 200);
    // A different spelling of the file name must reach the same file, although the file system
    // underneath may tell case apart.
    EXPECT_EQ(IniFile("PUMP1.INI").readInteger("main", "pumptype"), 200);
}

TEST_F(IniFileTest, WriteIntoAMissingFolderFailsNamingTheFile)
{
    IniFile ini("C:\\NoSuchFolder\\QemPos.Ini");
    try {
        ini.writeBool("Main", "Flag", true);
        FAIL() << "no error";
    } catch (const IniError& error) {
        EXPECT_THAT(error.what(), HasSubstr("NoSuchFolder/QemPos.Ini"));
    }
}

TEST_F(IniFileTest, AnUnreadableFileIsAnErrorAndIsNeverOverwritten)
{
    // A folder standing where the file should be cannot be read as text, whatever rights the test
    // runs with.
    std::filesystem::create_directories(station.path(settingsPath));
    IniFile ini(settingsPath);
    EXPECT_THROW(ini.readString("Main", "TillName"), IniError);
    // A write must fail as well: taking the failed read for an empty file would replace the
    // contents with this one key.
    EXPECT_THROW(ini.writeString("Main", "TillName", "x"), IniError);
    EXPECT_TRUE(std::filesystem::is_directory(ini.path()));
}

}  // namespace
}  // namespace qem::ini
