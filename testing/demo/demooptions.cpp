/*
 * Turns the command's arguments into a DemoOptions and writes the usage text. One pass sets the
 * options and collects the operands. The operand count and the clash between password and second
 * till are checked only after it, since options may follow the operands. Mistakes found here are
 * thrown as DemoUsageError. The pump maker is stored unchecked: demoForecourt refuses an unknown
 * one later, with std::invalid_argument.
 */
#include "testing/demo/demooptions.h"

#include "testing/demo/demopumps.h"
#include "testing/demo/demotags.h"

#include <algorithm>
#include <cctype>

namespace qem::testing::demo {

namespace {

// "F" or "f" of --second-till; drive C: is the second till's own.
char driveLetter(std::string_view value)
{
    // The size test comes first so that value[0] is not read from an empty value; it also refuses
    // "F:". The casts are needed because isalpha and toupper are undefined for negative char
    // values.
    if (value.size() != 1 || !std::isalpha(static_cast<unsigned char>(value[0])) ||
        std::toupper(static_cast<unsigned char>(value[0])) == 'C')
        throw DemoUsageError("--second-till needs a drive letter other than C, not \"" + std::string(value) + "\"");
    return static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
}

}  // namespace

DemoOptions parseDemoOptions(const std::vector<std::string_view>& arguments)
{
    DemoOptions options;
    options.maker = DefaultDemoMaker;
    // Help is looked for only before "--", so in "-- -h" the "-h" is an operand.
    const auto endOfOptions = std::ranges::find(arguments, "--");
    if (std::any_of(arguments.begin(), endOfOptions, [](std::string_view a) { return a == "--help" || a == "-h"; })) {
        // Returns before any other check, even beside an unknown option. The folder is still empty
        // then, so a caller must test help first.
        options.help = true;
        return options;
    }
    std::vector<std::string_view> operands;
    bool optionsEnded = false;
    // Counts by index because an option with a value also consumes the argument after it.
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (optionsEnded) {
            operands.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--firm") {
            options.firm = true;
        } else if (argument == "--pumps" || argument == "--tags" || argument == "--second-till") {
            // Tested before the ++at below, which would otherwise read past the end. When an
            // option is repeated, its last value stands.
            if (at + 1 == arguments.size()) throw DemoUsageError(std::string(argument) + " needs a value");
            const std::string value(arguments[++at]);
            if (argument == "--pumps")
                options.maker = value;
            else if (argument == "--tags")
                options.tagReader = value;
            else
                options.mainTillDrive = driveLetter(value);
        } else if (argument.starts_with("-") && argument.size() > 1) {
            throw DemoUsageError("unknown option " + std::string(argument));
        } else {
            // A lone "-" is an operand too, as the branch above needs more than one character.
            operands.push_back(argument);
        }
    }
    if (operands.empty()) throw DemoUsageError("no folder given");
    if (operands.size() > 2) throw DemoUsageError("too many arguments");
    options.folder = operands[0];
    if (operands.size() == 2) options.password = std::string(operands[1]);
    if (options.mainTillDrive && options.password)
        throw DemoUsageError("a second till has the main till's log-ins: it takes no password");
    return options;
}

std::string demoUsage()
{
    // Makers, readers and defaults are taken from the code that defines them, so a maker added to
    // demoForecourts appears here by itself.
    return "usage: qem-demo-station [--pumps " + demoPumpMakers() + "] [--tags " + demoTagReaders() +
           "] [--firm] [--second-till DRIVE] <folder> [password]\n"
           "Lays out a demo station in <folder>, the folder that drive C: stands for (run the programs with\n"
           "QEM_DRIVE_C=<folder>), with four pumps of the maker (" +
           std::string(DefaultDemoMaker) +
           " when not given).\n"
           "  --pumps MAKER   the pumps' maker\n"
           "  --tags READER   the pumps read tags on READER at their calls\n"
           "  --firm          the till runs in the firm's mode with the firm's clients\n"
           "  --second-till DRIVE\n"
           "                  lays out the second forecourt till instead, on a computer of its own: its\n"
           "                  permanent tables are the main till's, whose C: drive is drive DRIVE:\n"
           "                  (QEM_DRIVE_<DRIVE>=<main till's folder> for it and its programs)\n"
           "  password        the password of every log-in (\"" + std::string(kDemoPassword) + "\" when not given)\n"
           "  -h, --help      prints this and does nothing else\n";
}

}  // namespace qem::testing::demo
