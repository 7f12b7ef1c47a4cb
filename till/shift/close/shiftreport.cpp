/*
 * Builds the frame that opens a report section. Everything goes through line(), so the text stays
 * in the order of the calls.
 */
#include "till/shift/close/shiftreport.h"

namespace qem::till::shift::close {

namespace {
constexpr std::string_view SpacerLine = "  ";
constexpr int SpacersBeforeSection = 3;
}  // namespace

void ShiftReport::dashes() { line(std::string(ReportWidth, '-')); }

void ShiftReport::beginSection(std::string_view title, std::initializer_list<std::string_view> columnHeads)
{
    for (int i = 0; i < SpacersBeforeSection; ++i)
        line(std::string(SpacerLine));
    line(std::string(title));
    dashes();
    // Without column heads the two dashed lines follow each other directly.
    for (const auto head : columnHeads)
        line(std::string(head));
    dashes();
}

}  // namespace qem::till::shift::close
