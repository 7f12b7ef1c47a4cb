#pragma once
// A key of one settings file, declared once with its section, name, kind and default, so that a
// program names it by a constant and a misspelt constant fails the build. `File` is the settings
// file the key lives in (a type with a `static constexpr std::string_view path`); a key of one
// file cannot be read from another.

#include <string>
#include <string_view>
#include <type_traits>

namespace qem::ini {

// How a key's value is spelled in the file: a flag as an integer (any but 0 is true), an integer
// in decimal or hexadecimal, a real with '.', or text as it stands.
template <typename T>
concept SettingValue = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, double> ||
                       std::is_same_v<T, std::string>;

// A value as a key's default and as it is handed in to be written: texts as views.
template <SettingValue T>
using SettingDefault = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

template <typename File, SettingValue T>
struct SettingKey {
    std::string_view section;
    std::string_view name;
    SettingDefault<T> def{};
};

// A key seen without its type, for the checks over a whole catalogue.
struct SettingEntry {
    std::string_view file;
    std::string_view section;
    std::string_view name;
    std::string_view constant;  // the name the code uses
};

template <typename File, typename T>
SettingEntry settingEntry(const SettingKey<File, T>& key, std::string_view constant)
{
    return {File::path, key.section, key.name, constant};
}

}  // namespace qem::ini
