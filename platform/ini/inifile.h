#pragma once
// Settings files as the suite's programs share them: sections and keys match without regard to
// case, file order and comments are kept, every call reads the file anew (other programs poll
// flags in these files), and every write replaces the file atomically under a lock that
// serialises writers in all processes.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qem::ini {

// A settings file that cannot be read or written, or a name or value that cannot be stored in one.
class IniError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniFile {
public:
    // The name goes through the path resolver: a bare name lives in the Windows folder.
    explicit IniFile(std::string_view name);

    const std::filesystem::path& path() const { return path_; }

    std::string readString(std::string_view section, std::string_view key, std::string_view def = {}) const;
    int readInteger(std::string_view section, std::string_view key, int def = 0) const;
    bool readBool(std::string_view section, std::string_view key, bool def = false) const;
    double readFloat(std::string_view section, std::string_view key, double def = 0.0) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);
    void writeFloat(std::string_view section, std::string_view key, double value);

    void deleteKey(std::string_view section, std::string_view key);
    void eraseSection(std::string_view section);

    bool sectionExists(std::string_view section) const;
    bool valueExists(std::string_view section, std::string_view key) const;
    std::vector<std::string> readSections() const;
    std::vector<std::string> readSection(std::string_view section) const;  // the keys, in file order

private:
    std::filesystem::path path_;
};

}  // namespace qem::ini
