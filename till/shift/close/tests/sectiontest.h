#pragma once
// What the tests of the report's sections share: a till's empty folders, one close's run over
// them, and the lines each section opens with.

#include "platform/text/regionalsettings.h"
#include "tables/files.h"
#include "testing/station/tempstation.h"
#include "till/shift/close/closescreen.h"
#include "till/shift/close/shiftcloserun.h"

#include <string>
#include <vector>

namespace qem::till::shift::close::testing {

using Lines = std::vector<std::string>;

inline const std::string Dashes(40, '-');

// The frame every section opens with.
inline Lines frame(const std::string& title, const Lines& heads)
{
    Lines lines{"  ", "  ", "  ", title, Dashes};
    lines.insert(lines.end(), heads.begin(), heads.end());
    lines.push_back(Dashes);
    return lines;
}

inline Lines operator+(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Shift 41 of a till with empty folders and the default regional settings; Error.Log's lines
// are kept in `errors`.
class ReportSectionTest : public qem::testing::station::StationTest {
protected:
    ReportSectionTest() { tables::CreateTillDataFolders(); }

    const text::ScopedRegionalSettings regional{text::RegionalSettings{}};
    std::vector<std::string> errors;
    core::settings::TillSettings till;
    NoCloseScreen screen;
    ShiftCloseRun run{41, {}, till, screen, [this](const std::string& line) { errors.push_back(line); }};
};

}  // namespace qem::till::shift::close::testing
