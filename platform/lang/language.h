#pragma once
// The language the till's windows speak, as named by [Main] Language. Each language other than the
// built-in one has a folder of caption files, C:\QemPos\Language\<name>.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace qem::lang {

// The captions compiled into the windows; no file is read for it.
inline constexpr std::string_view builtInLanguage = "English";

class Language {
public:
    // An empty name or "English" is the built-in language. A name that is not a plain folder name
    // (a separator, "..", a drive) would leave the language folder: it is refused, error() says
    // why, and the built-in language is used instead.
    static Language fromSetting(std::string_view name);

    bool isBuiltIn() const { return name_.empty(); }
    const std::string& name() const { return name_; }
    const std::string& error() const { return error_; }

    // The local path of one of the language's caption files ("Login.Txt"). Throws
    // qem::paths::PathError for the built-in language, which has no files.
    std::filesystem::path file(std::string_view fileName) const;

private:
    Language(std::string name, std::string error) : name_(std::move(name)), error_(std::move(error)) {}

    std::string name_;
    std::string error_;
};

}  // namespace qem::lang
