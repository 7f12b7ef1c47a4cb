#pragma once
// Fixed-width columns of the 80-column tax invoice: unlike PadLeft and PadRight, these cut a text
// that is too long, so the invoice's columns never shift. Widths count characters, not bytes.

#include <string>
#include <string_view>

namespace qem::till::core::receipt {

// The text cut to `width`, then blanks up to exactly `width`.
std::string PadCutRight(std::string_view text, int width);
// The text cut to `width`, then blanks in front up to `width` + 1.
std::string PadCutLeft(std::string_view text, int width);

}  // namespace qem::till::core::receipt
