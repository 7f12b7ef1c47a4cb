/*
 * Counts and cuts UTF-8 text by finding the bytes that start a character, and capitalises plain
 * ASCII letters without disturbing multi-byte ones.
 */
#include "platform/text/characters.h"

namespace qem::text {
namespace {

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    // The first byte counts even when it is a continuation byte, which keeps the count in step
    // with leadingCharacters.
    for (std::size_t at = 0; at < text.size(); ++at)
        if (at == 0 || !continuesCharacter(text[at]))
            ++count;
    return count;
}

std::string_view leadingCharacters(std::string_view text, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t taken = 0; at < text.size() && taken < count; ++taken) {
        ++at;
        while (at < text.size() && continuesCharacter(text[at]))
            ++at;
    }
    // The result points into the caller's text and lives no longer than it does.
    return text.substr(0, at);
}

std::string upperAsciiLetters(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

}  // namespace qem::text
