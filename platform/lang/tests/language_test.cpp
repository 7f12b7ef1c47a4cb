/*
 * Checks which language settings are accepted and what an accepted or refused one leaves behind in
 * name(), error() and file(). A refused name behaves like the built-in language, so only error()
 * tells the two apart.
 */
#include "platform/lang/language.h"

#include "platform/paths/paths.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::lang {
namespace {

using LanguageSetting = qem::testing::station::StationTest;

TEST_F(LanguageSetting, EmptyOrEnglishMeansTheBuiltInCaptions)
{
    for (const char* name : {"", "English"}) {
        const Language language = Language::fromSetting(name);
        EXPECT_TRUE(language.isBuiltIn()) << name;
        EXPECT_EQ(language.error(), "") << name;
        // The built-in language has no folder, so asking for a file is an error rather than an
        // empty path.
        EXPECT_THROW(language.file("Login.Txt"), paths::PathError) << name;
    }
}

TEST_F(LanguageSetting, AnyOtherFolderNameIsTaken)
{
    // "english" is here on purpose: the comparison with the built-in name is case sensitive, so it
    // is taken as a folder.
    for (const char* name : {"Afrikaans", "Port", "english"}) {
        const Language language = Language::fromSetting(name);
        EXPECT_FALSE(language.isBuiltIn()) << name;
        EXPECT_EQ(language.name(), name);
        EXPECT_EQ(language.file("Login.Txt"), station.root() / "QemPos" / "Language" / name / "Login.Txt");
    }
}

TEST_F(LanguageSetting, NameThatWouldLeaveTheLanguageFolderIsRefused)
{
    // "C:Port" has no separator but still names a drive, and "." is the language folder itself.
    for (const char* name : {"..", ".", "..\\..\\Windows", "../QemPos", "Afrikaans\\..\\..", "C:Port", "/etc"}) {
        const Language language = Language::fromSetting(name);
        EXPECT_TRUE(language.isBuiltIn()) << name;
        EXPECT_NE(language.error().find(std::string("\"") + name + "\""), std::string::npos) << language.error();
        EXPECT_NE(language.error().find("English captions are used"), std::string::npos) << language.error();
    }
}

TEST_F(LanguageSetting, CaptionFileNameMustBePlain)
{
    const Language language = Language::fromSetting("Afrikaans");
    // An accepted language does not excuse the file name from the same check.
    EXPECT_THROW(language.file("..\\..\\QemPos.Ini"), paths::PathError);
}

}  // namespace
}  // namespace qem::lang
