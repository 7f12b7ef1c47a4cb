// qem-demo-station [--pumps MAKER] [--tags READER] <folder> [password] [--firm]: lays out a demo
// station in <folder>, the folder that drive C: stands for (run the programs with
// QEM_DRIVE_C=<folder>), with four pumps of MAKER (gilbarco when not given). With --tags the pumps
// read tags on READER at their calls. With --firm the till runs in the firm's mode with the firm's
// clients.

#include "testing/demo/demoaccounts.h"
#include "testing/demo/demostation.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto firm = std::erase(args, std::string_view("--firm")) > 0;
    std::string_view maker = qem::testing::demo::DefaultDemoMaker;
    std::optional<std::string_view> tagReader;
    while (args.size() >= 2 && (args[0] == "--pumps" || args[0] == "--tags")) {
        if (args[0] == "--pumps")
            maker = args[1];
        else
            tagReader = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty() || args.size() > 2) {
        std::cerr << "usage: qem-demo-station [--pumps " << qem::testing::demo::demoPumpMakers() << "] [--tags "
                  << qem::testing::demo::demoTagReaders() << "] <folder> [password] [--firm]\n";
        return 2;
    }
    const std::filesystem::path root = std::filesystem::absolute(args[0]);
    // The demo's log-ins share one password; the one to type is printed below.
    const std::string_view password = args.size() == 2 ? args[1] : "demo";
    try {
        const auto& forecourt = qem::testing::demo::demoForecourt(maker);
        std::optional<qem::testing::demo::DemoTagReader> tags;
        if (tagReader)
            tags = qem::testing::demo::demoTagReader(*tagReader);
        std::filesystem::create_directories(root);
        qem::testing::demo::buildDemoStation(root, password, qem::tables::password::HashCost::interactive(), forecourt,
                                             tags);
        if (firm)
            qem::testing::demo::seedFirmMode();
    } catch (const std::exception& failure) {
        std::cerr << "qem-demo-station: " << failure.what() << '\n';
        return 1;
    }
    std::cout << "Demo station in " << root.string() << " (QEM_DRIVE_C=" << root.string() << ") with " << maker
              << " pumps\n";
    for (const auto& login : qem::testing::demo::demoLogins())
        std::cout << "  log-in " << login.name << (login.allRights ? " (all rights)" : " (attendant)") << '\n';
    if (args.size() == 1)
        std::cout << "  password for every log-in: " << password << '\n';
    if (tagReader) {
        std::cout << "  the pumps read tags on the " << *tagReader << " reader: an attendant's tag alone is a cash sale,\n"
                  << "  the account's or the vehicle's followed by an attendant's an account sale\n";
        for (const auto& login : qem::testing::demo::demoLogins())
            if (!login.allRights)
                std::cout << "  tag " << qem::testing::demo::demoAttendantTag(login.number) << ": attendant "
                          << login.name << '\n';
        std::cout << "  tag " << qem::testing::demo::kDemoAccountTag << ": account "
                  << qem::testing::demo::kDemoDiscountAccount << '\n'
                  << "  tag " << qem::testing::demo::kDemoVehicleTag << ": vehicle "
                  << qem::testing::demo::kDemoTaggedVehicle << '\n';
    }
    if (firm)
        std::cout << "  the till runs in the firm's mode: client \"+\" is the cash account\n";
    return 0;
}
