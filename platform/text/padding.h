#pragma once
// Filling a text to a column: blanks are added until the text is one character longer than the
// width, and at least one is always added, so a column of width w takes w + 1 characters and a
// longer text is never cut. Widths count characters, not bytes.

#include <string>
#include <string_view>

namespace qem {

std::string PadLeft(std::string_view text, int width);   // blanks in front: right-aligned
std::string PadRight(std::string_view text, int width);  // blanks behind: left-aligned

}  // namespace qem
