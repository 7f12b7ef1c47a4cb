/*
 * Tests the check that looks through a list of setting declarations for clashes and for names an
 * ini file cannot hold. Each test builds a small catalogue with key() and passes it to
 * settingCatalogueFaults, which returns one text per fault and an empty list for a sound
 * catalogue.
 */
#include "platform/ini/settingcatalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace qem::ini {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The file comes last here, though it is the entry's first member, so that most entries can leave
// it at Till.Ini. The entry is built from views, so the arguments have to outlive it; the tests
// pass literals.
SettingEntry key(std::string_view section, std::string_view name, std::string_view constant,
                 std::string_view file = "Till.Ini")
{
    return {file, section, name, constant};
}

TEST(SettingCatalogueTest, ASoundCatalogueHasNoFaults)
{
    const std::vector<SettingEntry> entries{
        key("Main", "PumpNumber", "Main::PumpNumber"),
        // One key name in two sections, and one key in two files, are different keys.
        key("Debug", "Enable", "Debug::Enable"),
        key("VTotes", "Enable", "VTotes::Enable"),
        key("Main", "PumpNumber", "Other::PumpNumber", "Other.Ini"),
        key("Pole Display", "Baud", "PoleDisplay::Baud"),
    };
    EXPECT_THAT(settingCatalogueFaults(entries), IsEmpty());
}

TEST(SettingCatalogueTest, EachFaultIsNamedWithItsConstants)
{
    struct Case {
        const char* rule;
        std::vector<SettingEntry> entries;
        const char* fault;
    };
    // Each catalogue breaks a single rule. The two Startup entries have different keys, for
    // example, so only the section's spelling is at fault, and Warehouse against WareHouse counts
    // as one key because case is ignored.
    const Case cases[] = {
        {"one key declared twice, spelled alike",
         {key("Main", "Warehouse", "Main::Warehouse"), key("Main", "Warehouse", "Main::StockWarehouse")},
         "one key declared twice: Main::Warehouse ([Main] Warehouse of Till.Ini) and Main::StockWarehouse"},
        {"one key declared twice, spelled in another case",
         {key("Main", "Warehouse", "Main::Warehouse"), key("Main", "WareHouse", "Main::WareHouse")},
         "one key declared twice"},
        {"one section spelled two ways",
         {key("Startup", "WindowsKeys", "Startup::WindowsKeys"), key("StartUp", "Lck_Net", "StartUp::Lck_Net")},
         "section spelled \"Startup\" by Startup::WindowsKeys and \"StartUp\" by StartUp::Lck_Net"},
        {"a key the file cannot hold", {key("Main", "Pump=Number", "Main::PumpNumber")}, "Main::PumpNumber"},
        {"an empty key", {key("Main", "", "Main::Nothing")}, "Main::Nothing"},
        {"a key with blanks around it", {key("Main", " Qty", "Main::Qty")}, "Main::Qty"},
        {"a section the file cannot hold", {key("Main]", "Qty", "Main::Qty")}, "cannot store the section"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // ElementsAre with one matcher demands exactly one fault, so a catalogue reported under
        // two rules at once fails too.
        EXPECT_THAT(settingCatalogueFaults(c.entries), ElementsAre(HasSubstr(c.fault)));
    }
}

}  // namespace
}  // namespace qem::ini
