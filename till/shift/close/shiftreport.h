#pragma once
// The text a shift close adds to its report, gathered while the close runs and filed once the
// close has committed. Each section follows one frame: three lines of two blanks, its title, a
// line of 40 dashes, its column heads, 40 dashes, then its rows and closing lines. A section that
// fails part-way leaves the lines it wrote.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::shift::close {

inline constexpr int ReportWidth = 40;

class ShiftReport {
public:
    void line(std::string text) { lines_.push_back(std::move(text)); }
    void dashes();
    void beginSection(std::string_view title, std::initializer_list<std::string_view> columnHeads);

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace qem::till::shift::close
