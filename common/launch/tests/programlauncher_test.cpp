#include "common/launch/programlauncher.h"

#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::launch {
namespace {

using ProgramLauncherTest = qem::testing::station::StationTest;

// Companion programs that are not part of the suite are missing on every start: one line each.
TEST_F(ProgramLauncherTest, MissingProgramIsNotedOnceAndNotStarted)
{
    std::vector<std::string> notes;
    DetachedLauncher launcher([&](const std::string& line) { notes.push_back(line); });
    station.writeFile("C:\\QemPos\\Tankora.exe", "not a program");  // present but not executable

    launcher.open("C:\\QemPos\\MivoLog.exe");
    launcher.open("C:\\QemPos\\MivoLog.exe");
    launcher.open("C:\\QemPos\\Tankora.exe");

    EXPECT_EQ(notes, (std::vector<std::string>{"Program not on this station: C:\\QemPos\\MivoLog.exe",
                                               "Program not on this station: C:\\QemPos\\Tankora.exe"}));
}

}  // namespace
}  // namespace qem::launch
