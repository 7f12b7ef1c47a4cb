/*
 * Turns the language setting into a Language and builds the paths of its caption files.
 */
#include "platform/lang/language.h"

#include "platform/paths/paths.h"

namespace qem::lang {

namespace {
constexpr std::string_view languageFolder = "C:\\QemPos\\Language";
}

Language Language::fromSetting(std::string_view name)
{
    if (name.empty() || name == builtInLanguage)
        return Language({}, {});
    // A bad name does not stop the program: the built-in language is used, with a message saying
    // why.
    try {
        return Language(paths::checkedComponent(name), {});
    } catch (const paths::PathError&) {
        return Language({}, "The language \"" + std::string(name) + "\" is not a folder name in " +
                                std::string(languageFolder) + "; the " + std::string(builtInLanguage) +
                                " captions are used.");
    }
}

std::filesystem::path Language::file(std::string_view fileName) const
{
    // Callers check isBuiltIn() first, as CaptionFile::read does.
    if (isBuiltIn())
        throw paths::PathError("the built-in language has no caption files");
    std::string path(languageFolder);
    // The file name is checked as well, so it cannot lead out of the language's folder.
    path.append("\\").append(name_).append("\\").append(paths::checkedComponent(fileName));
    return paths::resolve(path);
}

}  // namespace qem::lang
