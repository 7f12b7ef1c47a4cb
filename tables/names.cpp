/*
 * Compares names byte by byte after lowering only A to Z, and recognises the extension through
 * that same comparison.
 */
#include "tables/names.h"

#include <algorithm>

namespace qem::tables {

namespace {

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool sameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::string_view withoutDbExtension(std::string_view table)
{
    constexpr std::string_view kExtension = ".db";
    // The size must exceed the extension's, so a name that is just ".db" is kept whole.
    if (table.size() > kExtension.size() && sameName(table.substr(table.size() - kExtension.size()), kExtension))
        table.remove_suffix(kExtension.size());
    return table;
}

}  // namespace qem::tables
