/*
 * Checks which steps opening a shift report takes, and in what order. The fixture hands
 * OpenShiftReport three callbacks that write down each call instead of showing a window or
 * printing, so a test compares one list of strings.
 */
#include "backoffice/core/shiftreports.h"

#include "common/settings/mivobackini.h"
#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::backoffice::core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ShiftReportPrint : public testing::station::StationTest {
protected:
    ShiftReportPrint() { session.BackOfficeRoot = "F:\\Office"; }

    // What the entry did with the report at `chosen`, under [Main] PrintShifts = `printShifts`.
    std::vector<std::string> open(std::string_view printShifts, ShiftReportUnits units,
                                  std::optional<std::filesystem::path> chosen)
    {
        // An empty setting writes nothing, so a file from an earlier call in the same test would
        // still apply; the unset case therefore runs first.
        if (!printShifts.empty())
            station.writeFile("MivoBack.Ini", "[Main]\r\nPrintShifts=" + std::string(printShifts) + "\r\n");
        std::vector<std::string> done;
        // The callbacks hold `done` by reference, so they must run before this function returns.
        OpenShiftReport(session, units,
                        {[&](const std::string& folder) {
                             done.push_back("choose in " + folder);
                             return chosen;
                         },
                         [&](const std::filesystem::path& file) { done.push_back("show " + file.string()); },
                         [&](const std::filesystem::path& file) { done.push_back("print " + file.string()); }});
        return done;
    }

    BackOfficeSession session;
};

TEST_F(ShiftReportPrint, TheChosenReportOpensOnScreenOrPrintsAsTheSettingSays)
{
    // Without the setting the report is shown, and with "1" it is printed. A cancelled choice
    // stops after the chooser, and "7" neither shows nor prints. The forecourt folder ends in FC;
    // the shop folder keeps its trailing backslash.
    EXPECT_THAT(open("", ShiftReportUnits::Forecourt, "12.sft"),
                ElementsAre("choose in F:\\Office\\MivoBack\\FC", "show 12.sft"));
    EXPECT_THAT(open("1", ShiftReportUnits::Shop, "3.sft"), ElementsAre("choose in F:\\Office\\MivoBack\\", "print 3.sft"));
    EXPECT_THAT(open("1", ShiftReportUnits::Shop, std::nullopt), ElementsAre("choose in F:\\Office\\MivoBack\\"));
    EXPECT_THAT(open("7", ShiftReportUnits::Shop, "3.sft"), ElementsAre("choose in F:\\Office\\MivoBack\\"));
}

}  // namespace
}  // namespace qem::backoffice::core
