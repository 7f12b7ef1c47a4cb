#pragma once
// The options of qem-demo-station: [--pumps MAKER] [--tags READER] [--firm] [--second-till DRIVE]
// <folder> [password], or --help. Options may stand anywhere among the operands; "--" ends them.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qem::testing::demo {

// Arguments the command cannot run with; the text says which.
class DemoUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every log-in's password when the command is given none.
inline constexpr std::string_view kDemoPassword = "demo";

struct DemoOptions {
    bool help = false;
    std::string folder;
    std::optional<std::string> password;  // none: kDemoPassword
    std::string maker;
    std::optional<std::string> tagReader;
    bool firm = false;
    // The folder is a second till's whose main till's C: drive is this drive; no password then.
    std::optional<char> mainTillDrive;
};

// Throws DemoUsageError for an unknown option, an option without its value, a missing folder, too
// many operands, a drive that is not a letter other than C, or a password for a second till. With --help the rest is not checked.
DemoOptions parseDemoOptions(const std::vector<std::string_view>& arguments);

// The command's use, for --help and after a usage error.
std::string demoUsage();

}  // namespace qem::testing::demo
