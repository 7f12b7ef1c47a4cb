/*
 * Checks a root path from the settings and brings it to one form, without a trailing separator, so
 * that callers can append "\\Folder" to it. The checks work on the text alone; the disk is not
 * consulted.
 */
#include "backoffice/core/rootpath.h"

#include <cctype>

namespace qem::backoffice::core {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool startsWithDrive(std::string_view text)
{
    // The cast matters: isalpha is undefined for negative char values, which accented letters can
    // give.
    return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

// True when every component after the drive or leading separator is a plain name.
bool plainComponents(std::string_view rest)
{
    std::size_t start = 0;
    while (start < rest.size()) {
        std::size_t end = start;
        while (end < rest.size() && !isSeparator(rest[end]))
            ++end;
        const std::string_view part = rest.substr(start, end - start);
        if (part == "." || part == "..")
            return false;
        // Steps over the separator. Doubled separators give an empty part, which passes; "\A\..\B"
        // is refused at its third part.
        start = end + 1;
    }
    return true;
}

}  // namespace

std::string checkedRoot(std::string_view key, std::string_view value)
{
    const auto refuse = [&](std::string_view why) {
        return BadRootPath("MivoBack.Ini " + std::string(key) + " \"" + std::string(value) + "\" " + std::string(why));
    };
    if (value.empty())
        throw refuse("is empty: it must name a drive or a full path");
    std::string_view rest;
    if (startsWithDrive(value)) {
        rest = value.substr(2);
        // Windows reads "C:Data" as relative to the drive's current folder, so it is refused.
        if (!rest.empty() && !isSeparator(rest.front()))
            throw refuse("is not a full path: a drive must be followed by a separator");
    } else if (value.front() == '/') {
        rest = value;
    } else {
        throw refuse("is not a drive or a full path");
    }
    if (!plainComponents(rest))
        throw refuse("may not hold \".\" or \"..\"");
    std::string root(value);
    // "F:\Station\" becomes "F:\Station", and a lone "/" stays. "C:\\" shrinks to "C:\", where the
    // loop stops; the step after it gives "C:".
    while (root.size() > 1 && isSeparator(root.back()) && !(root.size() == 3 && startsWithDrive(root)))
        root.pop_back();
    if (root.size() == 3 && startsWithDrive(root))
        root.pop_back();
    return root;
}

}  // namespace qem::backoffice::core
