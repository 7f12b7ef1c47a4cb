#pragma once
// Texts are held as UTF-8; columns, widths and cuts count characters, never bytes, so a name with
// an accented letter takes the same room on a receipt as one without.

#include <cstddef>
#include <string>
#include <string_view>

namespace qem::text {

// The number of characters (code points) of a UTF-8 text; a stray byte counts as one.
std::size_t characterCount(std::string_view text);

// The first `count` characters of the text, never ending inside a character.
std::string_view leadingCharacters(std::string_view text, std::size_t count);

// The text with the letters a to z in capitals and every other character, accented letters
// included, as it stands: how the station compares passwords, names and registrations.
std::string upperAsciiLetters(std::string_view text);

}  // namespace qem::text
