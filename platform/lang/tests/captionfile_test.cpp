/*
 * Checks how caption files are read by writing them into a temporary station and loading them
 * through Language::fromSetting and CaptionFile::read. The tests look at the result from three
 * sides: isRead() tells whether a file was opened, lines() gives its raw captions, and caption()
 * gives one line or falls back to the text passed in.
 */
#include "platform/lang/captionfile.h"

#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace qem::lang {
namespace {

using ::testing::ElementsAre;

class CaptionFileTest : public qem::testing::station::StationTest {
protected:
    // Goes through the station's own Windows-style path, so the file lands in the folder that the
    // language's files are looked up in.
    void writeCaptions(std::string_view language, std::string_view file, std::string_view text)
    {
        station.writeFile("C:\\QemPos\\Language\\" + std::string(language) + "\\" + std::string(file), text);
    }
};

TEST_F(CaptionFileTest, ReadsOneCaptionPerLineWhateverTheLineEnds)
{
    // Mixes the three line ends and starts with a UTF-8 byte order mark, which must not end up in
    // the first caption. "\r\n" counts as one break, while "\r\r" counts as two.
    writeCaptions("Afrikaans", "Splash.Txt", "\xEF\xBB\xBFMaatskappy\r\nLaai\nWeergawe\r\rEinde");
    const CaptionFile captions = CaptionFile::read(Language::fromSetting("Afrikaans"), "Splash.Txt");
    ASSERT_TRUE(captions.isRead());
    // The empty fourth line is a caption of its own: it blanks its control, as the file says.
    EXPECT_THAT(captions.lines(), ElementsAre("Maatskappy", "Laai", "Weergawe", "", "Einde"));
}

TEST_F(CaptionFileTest, ControlsPastTheEndOfAShortFileKeepTheirBuiltInTexts)
{
    // One line is the whole file, so number 1 comes from it and numbers 2 and 3 return the
    // fallback.
    writeCaptions("Port", "Login.Txt", "Entrar\r\n");
    const CaptionFile captions = CaptionFile::read(Language::fromSetting("Port"), "Login.Txt");
    ASSERT_TRUE(captions.isRead());
    EXPECT_EQ(captions.caption(1, "Password Dialog"), "Entrar");
    EXPECT_EQ(captions.caption(2, "Enter User name:"), "Enter User name:");
    EXPECT_EQ(captions.caption(3, "Enter password:"), "Enter password:");
    EXPECT_EQ(captions.caption(0, "built in"), "built in");  // lines count from 1
}

TEST_F(CaptionFileTest, FolderAndFileAreFoundWhateverTheirCase)
{
    writeCaptions("Afrikaans", "MainScreen.TXT", "Pomp 1\n");
    // Both the folder and the file name differ in case from what was written.
    const CaptionFile captions = CaptionFile::read(Language::fromSetting("afrikaans"), "Mainscreen.Txt");
    EXPECT_TRUE(captions.isRead());
    EXPECT_EQ(captions.caption(1, "Pump 1"), "Pomp 1");
}

TEST_F(CaptionFileTest, NothingReadableLeavesEveryBuiltInText)
{
    writeCaptions("English", "Login.Txt", "Not for the built-in language\n");
    // A folder named Login.Txt makes the path exist without being a readable file.
    std::filesystem::create_directories(station.root() / "QemPos" / "Language" / "Port" / "Login.Txt");
    writeCaptions("Afrikaans", "Login.Txt", "");

    const struct {
        const char* language;
        bool read;
    } cases[] = {
        {"English", false},    // built in: the file is never opened
        {"", false},
        {"Port", false},       // a folder where the file should be
        {"Zulu", false},       // no folder for the language
        {"..", false},         // refused name
        {"Afrikaans", true},   // empty file: read, but no captions in it
    };
    for (const auto& c : cases) {
        const CaptionFile captions = CaptionFile::read(Language::fromSetting(c.language), "Login.Txt");
        EXPECT_EQ(captions.isRead(), c.read) << c.language;
        EXPECT_TRUE(captions.lines().empty()) << c.language;
        EXPECT_EQ(captions.caption(1, "Password Dialog"), "Password Dialog") << c.language;
    }
}

}  // namespace
}  // namespace qem::lang
