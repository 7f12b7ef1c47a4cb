#pragma once
// The one way a program reads and writes the keys of a settings file: by their catalogue
// constants, each read taking the file as it is now (other programs write these files and poll
// their flags). A missing key or a text that is not of the key's kind reads as the default.

#include "platform/ini/inifile.h"
#include "platform/ini/settingkey.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace qem::ini {

template <typename File>
class SettingsFile {
public:
    template <SettingValue T>
    using Key = SettingKey<File, T>;

    SettingsFile() : file_(File::path) {}
    // The same file kind at another place: a numbered file, or another computer's copy.
    explicit SettingsFile(std::string_view path) : file_(path) {}

    // Where the file is, as the path resolver placed it.
    const std::filesystem::path& path() const { return file_.path(); }

    // With the default the catalogue declares. Throws IniError when the file exists but cannot be read.
    template <typename T>
    T read(const Key<T>& key) const
    {
        return read(key, key.def);
    }

    // With a default of the reader's own, where a program has always read the key with another.
    template <typename T>
    T read(const Key<T>& key, SettingDefault<T> def) const
    {
        if constexpr (std::is_same_v<T, bool>)
            return file_.readBool(key.section, key.name, def);
        else if constexpr (std::is_same_v<T, int>)
            return file_.readInteger(key.section, key.name, def);
        else if constexpr (std::is_same_v<T, double>)
            return file_.readFloat(key.section, key.name, def);
        else
            return file_.readString(key.section, key.name, def);
    }

    // The value as written, whatever the key's kind; `def` when the key is missing.
    template <typename T>
    std::string text(const Key<T>& key, std::string_view def = {}) const
    {
        return file_.readString(key.section, key.name, def);
    }

    template <typename T>
    bool contains(const Key<T>& key) const
    {
        return file_.valueExists(key.section, key.name);
    }

    // Throws IniError when the file cannot be written.
    template <typename T>
    void write(const Key<T>& key, SettingDefault<T> value)
    {
        if constexpr (std::is_same_v<T, bool>)
            file_.writeBool(key.section, key.name, value);
        else if constexpr (std::is_same_v<T, int>)
            file_.writeInteger(key.section, key.name, value);
        else if constexpr (std::is_same_v<T, double>)
            file_.writeFloat(key.section, key.name, value);
        else
            file_.writeString(key.section, key.name, value);
    }

    // Takes the key out of the file, as if it had never been written.
    template <typename T>
    void remove(const Key<T>& key)
    {
        file_.deleteKey(key.section, key.name);
    }

private:
    IniFile file_;
};

}  // namespace qem::ini
