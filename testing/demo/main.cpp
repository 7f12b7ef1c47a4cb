// qem-demo-station <folder> [password]: lays out a demo station in <folder>, the folder that
// drive C: stands for (run the programs with QEM_DRIVE_C=<folder>).

#include "testing/demo/demostation.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: qem-demo-station <folder> [password]\n";
        return 2;
    }
    const std::filesystem::path root = std::filesystem::absolute(argv[1]);
    // The demo's log-ins share one password; the one to type is printed below.
    const std::string_view password = argc == 3 ? argv[2] : "demo";
    try {
        std::filesystem::create_directories(root);
        qem::testing::buildDemoStation(root, password);
    } catch (const std::exception& failure) {
        std::cerr << "qem-demo-station: " << failure.what() << '\n';
        return 1;
    }
    std::cout << "Demo station in " << root.string() << " (QEM_DRIVE_C=" << root.string() << ")\n";
    for (const auto& login : qem::testing::demoLogins())
        std::cout << "  log-in " << login.name << (login.allRights ? " (all rights)" : " (attendant)") << '\n';
    if (argc == 2)
        std::cout << "  password for every log-in: " << password << '\n';
    return 0;
}
