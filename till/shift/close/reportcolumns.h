#pragma once
// The shift report's columns, counted in characters (platform/text/characters.h). PadRight and
// PadCutLeft always give exactly the width: a longer text keeps its first characters. That suits
// names; a figure or a code cut that way would print a wrong value (100.00 in five columns reads
// 100.0), so figures and codes go through the printed reports' columns ReportPadLeft and
// ReportPadRight (platform/text/padding.h), which never cut: a wider one prints whole and its
// line grows.

#include "platform/text/padding.h"

#include <string>
#include <string_view>

namespace qem::till::shift::close {

// The text cut to its first `width` characters, or filled with blanks on the right to exactly
// `width`; empty for a width of 0 or less.
std::string PadRight(std::string_view text, int width);
// The text cut to its first `width` characters, or filled with blanks on the left to exactly
// `width`; empty for a width of 0 or less.
std::string PadCutLeft(std::string_view text, int width);

}  // namespace qem::till::shift::close
