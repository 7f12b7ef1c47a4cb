// qem-demo-station: lays out a demo station; `qem-demo-station --help` tells how.

#include "testing/demo/demoaccounts.h"
#include "testing/demo/demooptions.h"
#include "testing/demo/demosettings.h"
#include "testing/demo/demostation.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Expects mainTillDrive to be set, as it is dereferenced unchecked; printStation calls this only
// after testing it. No log-ins or tags are listed, since the second till uses the main till's
// permanent tables.
void printSecondTill(const qem::testing::demo::DemoOptions& options, const std::filesystem::path& root)
{
    std::cout << "Second till " << qem::testing::demo::kDemoSecondTill << " in " << root.string()
              << " (QEM_DRIVE_C=" << root.string() << ", QEM_DRIVE_" << *options.mainTillDrive
              << "=<the main till's folder>) with " << options.maker << " pumps\n";
    if (options.tagReader)
        std::cout << "  the pumps read tags on the " << *options.tagReader << " reader\n";
    if (options.firm)
        std::cout << "  the till runs in the firm's mode\n";
}

void printStation(const qem::testing::demo::DemoOptions& options, const std::filesystem::path& root)
{
    namespace demo = qem::testing::demo;
    if (options.mainTillDrive) {
        printSecondTill(options, root);
        return;
    }
    std::cout << "Demo station in " << root.string() << " (QEM_DRIVE_C=" << root.string() << ") with " << options.maker
              << " pumps\n";
    for (const auto& login : demo::demoLogins())
        std::cout << "  log-in " << login.name << (login.allRights ? " (all rights)" : " (attendant)") << '\n';
    // The password is shown only when the built-in one was used; one given on the command line is
    // not repeated on the screen.
    if (!options.password)
        std::cout << "  password for every log-in: " << demo::kDemoPassword << '\n';
    if (options.tagReader) {
        std::cout << "  the pumps read tags on the " << *options.tagReader
                  << " reader: an attendant's tag alone is a cash sale,\n"
                  << "  the account's or the vehicle's followed by an attendant's an account sale\n";
        // Only attendants get a tag line, and the owner, who has all rights, is passed over.
        // Attendant number 3, for example, would be listed with tag 000000000013, from 10 + 3.
        for (const auto& login : demo::demoLogins())
            if (!login.allRights)
                std::cout << "  tag " << demo::demoAttendantTag(login.number) << ": attendant " << login.name << '\n';
        std::cout << "  tag " << demo::kDemoAccountTag << ": account " << demo::kDemoDiscountAccount << '\n'
                  << "  tag " << demo::kDemoVehicleTag << ": vehicle " << demo::kDemoTaggedVehicle << '\n';
    }
    if (options.firm)
        std::cout << "  the till runs in the firm's mode: client \"+\" is the cash account\n";
}

}  // namespace

// Exits with 2 when the options are refused, 1 when laying out the station fails and 0 on success
// or after help. Errors go to stderr, so stdout carries only the summary or the usage text.
int main(int argc, char** argv)
{
    namespace demo = qem::testing::demo;
    demo::DemoOptions options;
    try {
        options = demo::parseDemoOptions(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const demo::DemoUsageError& failure) {
        std::cerr << "qem-demo-station: " << failure.what() << '\n' << demo::demoUsage();
        return 2;
    }
    // Help is answered before the folder is looked at, so asking for it creates nothing.
    if (options.help) {
        std::cout << demo::demoUsage();
        return 0;
    }
    // The path is made absolute because the summary prints it as the value for QEM_DRIVE_C, which
    // must still hold for a program started from another folder.
    const std::filesystem::path root = std::filesystem::absolute(options.folder);
    try {
        const auto& forecourt = demo::demoForecourt(options.maker);
        std::optional<demo::DemoTagReader> tags;
        if (options.tagReader)
            tags = demo::demoTagReader(*options.tagReader);
        std::filesystem::create_directories(root);
        // A drive letter selects the second till, which takes no password. In both branches the
        // firm's mode is set after the build: those calls are given no folder, so they depend on
        // the drives the build has set up.
        if (options.mainTillDrive) {
            demo::buildSecondTill(root, *options.mainTillDrive, forecourt, tags);
            if (options.firm)
                demo::switchToFirmMode();
        } else {
            // The interactive hash cost is used here, unlike the testing cost of the copied
            // stations, as people log in to this one.
            demo::buildDemoStation(root, options.password.value_or(std::string(demo::kDemoPassword)),
                                   qem::tables::password::HashCost::interactive(), forecourt, tags);
            if (options.firm)
                demo::seedFirmMode();
        }
    } catch (const std::exception& failure) {
        std::cerr << "qem-demo-station: " << failure.what() << '\n';
        return 1;
    }
    // Reached only when the whole layout succeeded, so the summary never describes a station that
    // failed halfway.
    printStation(options, root);
    return 0;
}
