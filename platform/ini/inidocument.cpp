/*
 * Holds a settings file as separate lines and works out sections and entries from them on each
 * call, so there is no index to keep in step with edits. A lookup finds the section's span of
 * lines first, then reads the lines in it through entryOf. Spans hold line positions, so they are
 * good only until lines are inserted or erased.
 */
#include "platform/ini/inidocument.h"

#include "platform/ini/inifile.h"

#include <algorithm>
#include <cctype>
#include <ranges>

namespace qem::ini {
namespace {

constexpr std::string_view blanks = " \t";

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// "[Main]" names the section Main; anything after the bracket is ignored.
std::optional<std::string_view> sectionName(std::string_view line)
{
    const std::string_view text = trimmed(line);
    if (!text.starts_with('['))
        return std::nullopt;
    // For "[ Main ] x" the closing bracket is at index 7, so six characters from index 1 are taken
    // and trimmed to "Main". Without a closing bracket the count becomes huge and substr stops at
    // the line's end, so "[Main" also names Main.
    return trimmed(text.substr(1, text.find(']') - 1));
}

bool isComment(std::string_view line)
{
    return trimmed(line).starts_with(';');
}

// "Key = Value": both trimmed. Comments, section headers and lines without a key before '=' are no
// entries.
struct Entry {
    std::string_view key;
    std::string_view value;
};

std::optional<Entry> entryOf(std::string_view line)
{
    // Headers are ruled out before the search for '=', so "[A=B]" starts a section and is not read
    // as a key.
    if (isComment(line) || sectionName(line))
        return std::nullopt;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = trimmed(line.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    // Only the first '=' divides the line: "Path=a=b" gives the key "Path" and the value "a=b".
    return Entry{key, trimmed(line.substr(equals + 1))};
}

// A value enclosed in a pair of quotes reads without them, as the profile functions have it.
std::string_view unquoted(std::string_view value)
{
    // The size check keeps a lone quote as it is; it would otherwise count as both its own opening
    // and closing mark.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool hasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

[[noreturn]] void refuse(std::string_view what, std::string_view text)
{
    throw IniError("cannot store " + std::string(what) + " \"" + std::string(text) + "\" in a settings file");
}

// A name or value that would read back differently (or split into more lines) is refused rather
// than written.
void checkStorable(std::string_view section, std::string_view key, std::string_view value)
{
    if (section.empty() || trimmed(section) != section || hasLineBreak(section) ||
        section.find(']') != std::string_view::npos)
        refuse("the section", section);
    // An '=' in the key would move the split between key and value, and a leading ';' or '[' would
    // turn the line into a comment or a header.
    if (key.empty() || trimmed(key) != key || hasLineBreak(key) || key.find('=') != std::string_view::npos ||
        key.find_first_of(";[") == 0)
        refuse("the key", key);
    if (hasLineBreak(value))
        refuse("a value with a line break for", key);
}

void addOnce(std::vector<std::string>& names, std::string_view name)
{
    // The spelling met first is the one kept: "Main" followed by "MAIN" lists only "Main".
    if (std::ranges::none_of(names, [&](const std::string& known) { return sameName(known, name); }))
        names.emplace_back(name);
}

}  // namespace

bool sameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        // tolower is undefined for negative values other than EOF, and a plain char outside ASCII
        // can be negative, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

IniDocument::IniDocument(std::string_view text)
{
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines_.emplace_back(line);
        // The last line may lack its line feed. Text that ends in one leaves nothing over, so it
        // gains no extra empty line at the end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

std::string IniDocument::text() const
{
    std::string result;
    for (const std::string& line : lines_)
        result.append(line).append("\r\n");
    return result;
}

IniDocument::Span IniDocument::spanFrom(std::size_t header) const
{
    std::size_t end = header + 1;
    while (end < lines_.size() && !sectionName(lines_[end]))
        ++end;
    return {header, end};
}

std::vector<IniDocument::Span> IniDocument::allSections(std::string_view section) const
{
    std::vector<Span> spans;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_[i]);
        if (name && sameName(*name, section))
            spans.push_back(spanFrom(i));
    }
    return spans;
}

std::optional<IniDocument::Span> IniDocument::firstSection(std::string_view section) const
{
    const auto spans = allSections(section);
    return spans.empty() ? std::nullopt : std::optional<Span>(spans.front());
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    const auto span = firstSection(section);
    if (!span)
        return std::nullopt;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const auto entry = entryOf(lines_[i]);
        if (entry && sameName(entry->key, key))
            return std::string(unquoted(entry->value));
    }
    return std::nullopt;
}

bool IniDocument::hasSection(std::string_view section) const
{
    return firstSection(section).has_value();
}

std::vector<std::string> IniDocument::sections() const
{
    std::vector<std::string> names;
    for (const std::string& line : lines_) {
        if (const auto name = sectionName(line))
            addOnce(names, *name);
    }
    return names;
}

std::vector<std::string> IniDocument::keys(std::string_view section) const
{
    std::vector<std::string> names;
    if (const auto span = firstSection(section)) {
        for (std::size_t i = span->header + 1; i < span->end; ++i) {
            if (const auto entry = entryOf(lines_[i]))
                addOnce(names, entry->key);
        }
    }
    return names;
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    // Checked before lines_ is touched, so a refused write leaves the document as it was.
    checkStorable(section, key, value);
    const auto span = firstSection(section);
    if (!span) {
        if (!lines_.empty() && !trimmed(lines_.back()).empty())
            lines_.emplace_back();
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::string(key) + "=" + std::string(value));
        return;
    }
    // With the header at index 0, entries at 1 and 2 and a blank line at 3, insertAt ends as 3, so
    // the new key stands before the blank that separates the next section.
    std::size_t insertAt = span->header + 1;  // after the section's last entry
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const auto entry = entryOf(lines_[i]);
        if (!entry)
            continue;
        if (sameName(entry->key, key)) {
            lines_[i] = std::string(entry->key) + "=" + std::string(value);  // the file's spelling stays
            return;
        }
        insertAt = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::string(key) + "=" + std::string(value));
}

bool IniDocument::deleteKey(std::string_view section, std::string_view key)
{
    const auto span = firstSection(section);
    if (!span)
        return false;
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(span->header + 1);
    const auto last = lines_.begin() + static_cast<std::ptrdiff_t>(span->end);
    // Duplicates within the section go together; were only the first removed, the next one would
    // become the value that reads find. remove_if keeps the other lines in order.
    const auto kept = std::remove_if(first, last, [&](const std::string& line) {
        const auto entry = entryOf(line);
        return entry && sameName(entry->key, key);
    });
    if (kept == last)
        return false;
    lines_.erase(kept, last);
    return true;
}

bool IniDocument::eraseSection(std::string_view section)
{
    const auto spans = allSections(section);
    // Erased from the back, since removing lines shifts those after them: with spans 0 to 3 and 5
    // to 7, erasing the first one first would move the second to 2 to 4.
    for (const Span& span : spans | std::views::reverse) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(span.header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(span.end));
    }
    return !spans.empty();
}

}  // namespace qem::ini
