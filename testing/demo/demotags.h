#pragma once
// The tag reader the demo pumps may read at their calls (`--tags`), and the tags of the demo's
// attendants, account and vehicle that its customers show there.

#include <optional>
#include <string>
#include <string_view>

namespace qem::testing::demo {

struct DemoTagReader {
    std::string_view name;           // as `--tags` names it
    std::string_view interfaceKind;  // PumpType of the reader's interface in Proto.Ini
    std::string_view tagType;        // PumpConf TagType of every pump
};

// Throws std::invalid_argument for a reader the demo has no set-up for.
const DemoTagReader& demoTagReader(std::string_view name);
// "qem": the readers `--tags` takes.
std::string demoTagReaders();

// Interface 2 of Proto.Ini; pump n reads at head n of reader 1.
inline constexpr int kDemoTagInterface = 2;
inline constexpr int kDemoTagReaderNumber = 1;

// The tags the demo hands out: attendant n's is "0000000000" followed by 10 + n.
std::string demoAttendantTag(int attendant);
inline constexpr const char* kDemoAccountTag = "0A0000001001";  // account 1001 DEMO HAULAGE
inline constexpr const char* kDemoVehicleTag = "0B00000000A1";  // vehicle RT001GP of account 1001
inline constexpr const char* kDemoTaggedVehicle = "RT001GP";

// Gives the account and the vehicle their tags (the attendants have theirs on any demo station).
void seedDemoTags();

}  // namespace qem::testing::demo
