/*
 * Runs the same checks over several settings files from tables of cases: the catalogues hold
 * entries and show no faults, and the numbered keys name the expected section or key at both ends
 * of their range. A last test writes a Proto.Ini to the test station and reads it through
 * ProtoIniFile.
 */
#include "common/settings/backupini.h"
#include "common/settings/gaugewatchini.h"
#include "common/settings/mivobackini.h"
#include "common/settings/mivocardini.h"
#include "common/settings/mivosndini.h"
#include "common/settings/protoini.h"
#include "common/settings/serialportsini.h"

#include "platform/ini/settingcatalogue.h"
#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace qem::settings {
namespace {

using ::testing::IsEmpty;

TEST(SettingsFileCataloguesTest, EveryKeyIsDeclaredOnceAndCanBeStored)
{
    const struct {
        std::string_view file;
        const std::vector<ini::SettingEntry>& entries;
    } catalogues[] = {
        {ProtoIni::path, proto::catalogue()},           {BackupIni::path, backup::catalogue()},
        {MivoSndIni::path, mivosnd::catalogue()},       {MivoCardIni::path, mivocard::catalogue()},
        {GaugeWatchIni::path, gaugewatch::catalogue()}, {SerialPortsIni::path, serialports::catalogue()},
        {MivoBackIni::path, mivoback::catalogue()},
    };
    for (const auto& catalogue : catalogues) {
        SCOPED_TRACE(catalogue.file);
        // An empty catalogue would have no faults to find, so the next check alone would pass it.
        EXPECT_FALSE(catalogue.entries.empty());
        EXPECT_THAT(settingCatalogueFaults(catalogue.entries), IsEmpty());
    }
}

// Spells a key as [section] name, so that one comparison covers both parts; as a template it takes
// keys of differing files and value types.
template <typename File, typename T>
std::string where(const ini::SettingKey<File, T>& key)
{
    return "[" + std::string(key.section) + "] " + std::string(key.name);
}

// Each numbered key names its own section or key, over exactly the range the suite uses.
TEST(SettingsFileCataloguesTest, NumberedKeysPickTheirSectionWithinTheirRange)
{
    const struct {
        int last;
        // The lambdas have differing types and wrap differing kinds of key; std::function gives
        // them one type for the table.
        std::function<std::string(int)> key;
        std::string first;
        std::string lastKey;
    } cases[] = {
        {4, [](int n) { return where(proto::Interface::BRate(n)); }, "[Interface1] BRate", "[Interface4] BRate"},
        {7, [](int n) { return where(backup::Slot::Shift(n)); }, "[1] Shift", "[7] Shift"},
        {12, [](int n) { return where(gaugewatch::Tank::Water_Vol(n)); }, "[Tank1] Water_Vol", "[Tank12] Water_Vol"},
        {8, [](int n) { return where(serialports::SerialPorts::COM(n)); }, "[SerialPorts] COM1", "[SerialPorts] COM8"},
        {10, [](int n) { return where(mivoback::Main::POSPath(n)); }, "[Main] POS1Path", "[Main] POS10Path"},
        {10, [](int n) { return where(mivoback::Drop::TypeN(n)); }, "[Drop] Type1N", "[Drop] Type10N"},
        {6, [](int n) { return where(mivoback::Grades::Grade(n)); }, "[Grades] Grade1", "[Grades] Grade6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // Together the four calls pin the range: for the interfaces, 1 and 4 give keys while 0 and
        // 5 throw.
        EXPECT_EQ(c.key(1), c.first);
        EXPECT_EQ(c.key(c.last), c.lastKey);
        EXPECT_THROW(c.key(0), std::out_of_range);
        EXPECT_THROW(c.key(c.last + 1), std::out_of_range);
    }
}

class SettingsFilesTest : public testing::station::StationTest {};

// A numbered section as the configuration program writes it, in its own spelling.
TEST_F(SettingsFilesTest, ReadsANumberedSectionAsAnotherProgramWroteIt)
{
    // Only section 2 is written, and INTERFACE2 and port differ in case from the names the keys
    // carry.
    station.writeFile(ProtoIni::path,
                      "[INTERFACE2]\r\nPumpType=Gilbarco\r\nport=COM 3\r\nEnabled=1\r\nBRate=5487\r\n");
    const ProtoIniFile file;
    EXPECT_EQ(file.read(proto::Interface::PumpType(2)), "Gilbarco");
    EXPECT_EQ(file.read(proto::Interface::Port(2)), "COM 3");
    EXPECT_TRUE(file.read(proto::Interface::Enabled(2)));
    EXPECT_EQ(file.read(proto::Interface::BRate(2)), 5487);
    // Interface 1 has no section in the file, so its keys give their defaults; 5787 differs from
    // the 5487 written for interface 2, which shows that the two sections are kept apart.
    EXPECT_FALSE(file.read(proto::Interface::Enabled(1)));
    EXPECT_EQ(file.read(proto::Interface::BRate(1)), 5787);
}

}  // namespace
}  // namespace qem::settings
