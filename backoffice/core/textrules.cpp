#include "backoffice/core/textrules.h"

namespace qem::backoffice::core {

namespace {

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string UpperCaseText(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = upperAscii(c);
    return upper;
}

std::string UpperNoBlanks(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != ' ' || i + 1 == text.size())
            result += upperAscii(text[i]);
    return result;
}

}  // namespace qem::backoffice::core
