#pragma once
// Texts of several lines in message boxes: the lines are joined with a line feed followed by a
// carriage return, in that order, as the other programs of the station write them.

#include <initializer_list>
#include <string>
#include <string_view>

namespace qem::ui {

inline constexpr std::string_view LineBreak = "\n\r";

std::string joinLines(std::initializer_list<std::string_view> lines);

}  // namespace qem::ui
