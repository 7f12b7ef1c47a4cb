// Windows-style paths of the suite made local: drive letters mapped, components matched without
// regard to case against what exists.

#include "platform/paths/paths.h"

#include "platform/paths/namecase.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>
#include <vector>

namespace qem::paths {
namespace {

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

// The components below the base folder, with "." dropped and ".." taken back lexically, as
// station paths are; ".." never climbs above the base.
std::vector<std::string_view> components(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = start;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        const std::string_view part = text.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

// The name under which `name` exists in `folder`: the exact spelling when it exists, otherwise
// the first spelling (in name order) that differs only in case.
std::optional<std::string> existingSpelling(const std::filesystem::path& folder, std::string_view name)
{
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(folder / name, error)))
        return std::string(name);
    std::optional<std::string> found;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string candidate = it->path().filename().string();
        if (equalsIgnoringCase(candidate, name) && (!found || candidate < *found))
            found = std::move(candidate);
    }
    return found;
}

std::filesystem::path matchBelow(std::filesystem::path base, std::string_view rest)
{
    bool matching = true;
    for (const std::string_view part : components(rest)) {
        if (matching) {
            if (auto spelling = existingSpelling(base, part)) {
                base /= *spelling;
                continue;
            }
            matching = false;  // nothing below a missing folder exists either
        }
        base /= part;
    }
    return base;
}

bool hasDriveLetter(std::string_view text)
{
    return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

}  // namespace

std::filesystem::path windowsFolder()
{
    return matchBelow(stationRoot(), "Windows");
}

std::filesystem::path resolve(std::string_view path)
{
    if (path.empty())
        throw PathError("empty path");
    if (path.front() == '/')
        return std::filesystem::path(path);
    if (hasDriveLetter(path))
        return matchBelow(driveFolder(path[0]), path.substr(2));
    if (isSeparator(path.front()))
        return matchBelow(stationRoot(), path);  // rooted on the current drive, which is C:
    if (std::ranges::none_of(path, isSeparator))
        return matchBelow(windowsFolder(), path);
    return matchBelow(std::filesystem::current_path(), path);
}

std::string checkedComponent(std::string_view text)
{
    const bool escapes = text.empty() || text == "." || text == ".." ||
                         text.find_first_of(std::string_view("\\/:\0", 4)) != std::string_view::npos;
    if (escapes)
        throw PathError("not a plain file or folder name: \"" + std::string(text) + "\"");
    return std::string(text);
}

}  // namespace qem::paths
