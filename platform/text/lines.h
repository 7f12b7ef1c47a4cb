#pragma once
// Splitting a text into lines as the station's files are read: a carriage return, a line feed or
// the pair ends a line, and a last line end adds no empty line.

#include <string_view>
#include <vector>

namespace qem::text {

std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace qem::text
