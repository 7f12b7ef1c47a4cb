#pragma once
// The text of one settings file as a list of lines. Sections and keys are found without regard
// to case; a change touches only the lines it must, so every other line (comments, blank lines,
// lines that are not keys) stays as it was.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::ini {

// Sections and keys are the same when they differ only in the case of ASCII letters.
bool sameName(std::string_view a, std::string_view b);

class IniDocument {
public:
    // Accepts CR LF and LF line ends.
    explicit IniDocument(std::string_view text);

    // The file's text with CR LF line ends.
    std::string text() const;

    // Where a section or key appears twice, the first one counts, for reading and for writing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    bool hasSection(std::string_view section) const;
    std::vector<std::string> sections() const;                      // in file order, each once
    std::vector<std::string> keys(std::string_view section) const;  // in file order, each once

    // Throws IniError for a section, key or value that would read back as something else.
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    // Each returns whether the document changed. Both remove every copy of what they name.
    bool deleteKey(std::string_view section, std::string_view key);
    bool eraseSection(std::string_view section);

private:
    struct Span {
        std::size_t header;  // the line of "[Section]"
        std::size_t end;     // one past the section's last line
    };

    std::optional<Span> firstSection(std::string_view section) const;
    std::vector<Span> allSections(std::string_view section) const;
    Span spanFrom(std::size_t header) const;

    std::vector<std::string> lines_;
};

}  // namespace qem::ini
