// The demo station command's options: what it takes, what it refuses, and --help.

#include "testing/demo/demooptions.h"

#include "testing/demo/demopumps.h"

#include <gtest/gtest.h>

namespace qem::testing::demo::testing {
namespace {

// Gives a braced list a type, so that it can stand inside a pair or a loop's list. The views
// remain valid because they point at string literals.
std::vector<std::string_view> words(std::initializer_list<std::string_view> list) { return list; }

TEST(DemoOptionsTest, TakesOptionsAnywhereAmongTheOperands)
{
    struct Case {
        std::vector<std::string_view> arguments;
        std::string folder;
        std::optional<std::string> password;
        std::string maker;
        std::optional<std::string> tags;
        bool firm;
    };
    // The second case shows that agw belongs to --pumps and does not count as an operand, leaving
    // st as folder and pw as password. In the last, "--" ends the options, so -odd is taken as the
    // folder and --help as the password.
    const std::vector<Case> cases{
        {words({"st"}), "st", std::nullopt, std::string(DefaultDemoMaker), std::nullopt, false},
        {words({"--pumps", "agw", "st", "pw"}), "st", "pw", "agw", std::nullopt, false},
        {words({"st", "--firm", "--tags", "qem"}), "st", std::nullopt, std::string(DefaultDemoMaker), "qem", true},
        {words({"--", "-odd", "--help"}), "-odd", "--help", std::string(DefaultDemoMaker), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const DemoOptions options = parseDemoOptions(c.arguments);
        EXPECT_FALSE(options.help);
        EXPECT_EQ(options.folder, c.folder);
        // A password that was not given must stay unset rather than become the default, because
        // the command prints the default only in that case.
        EXPECT_EQ(options.password, c.password);
        EXPECT_EQ(options.maker, c.maker);
        EXPECT_EQ(options.tagReader, c.tags);
        EXPECT_EQ(options.firm, c.firm);
    }
}

TEST(DemoOptionsTest, ASecondTillNamesTheMainTillsDriveByItsLetter)
{
    // A small letter is accepted and stored as a capital: g gives G.
    for (const auto& [arguments, drive] : {std::pair{words({"--second-till", "F", "st"}), 'F'},
                                           std::pair{words({"st", "--second-till", "g", "--firm"}), 'G'}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const DemoOptions options = parseDemoOptions(arguments);
        EXPECT_EQ(options.mainTillDrive, drive);
        EXPECT_EQ(options.folder, "st");
    }
    // Without the option the drive stays unset, which is how the command knows to lay out the main
    // till.
    EXPECT_EQ(parseDemoOptions(words({"st"})).mainTillDrive, std::nullopt);
}

TEST(DemoOptionsTest, HelpIsAskedForAndNotLaidOutAsAFolder)
{
    // Help wins even next to an unknown option or without a folder, both of which are refused
    // otherwise.
    for (const auto& arguments : {words({"--help"}), words({"st", "-h"}), words({"--bogus", "--help"})}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_TRUE(parseDemoOptions(arguments).help);
    }
    EXPECT_NE(demoUsage().find("usage: qem-demo-station"), std::string::npos);
}

TEST(DemoOptionsTest, RefusesWhatItCannotRunWith)
{
    // In order: no folder, twice; an unknown option; --pumps without its value; a third operand;
    // an unknown short option. Then come the drive letters: C in either case, which is the till's
    // own drive, two letters, and a digit. The last one gives a password to a second till, which
    // has no use for one.
    for (const auto& arguments : {words({}), words({"--firm"}), words({"--bogus", "st"}), words({"st", "--pumps"}),
                                  words({"a", "b", "c"}), words({"-x", "st"}), words({"--second-till", "C", "st"}),
                                  words({"--second-till", "c", "st"}), words({"--second-till", "FG", "st"}),
                                  words({"--second-till", "1", "st"}), words({"--second-till", "F", "st", "pw"})}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_THROW(parseDemoOptions(arguments), DemoUsageError);
    }
}

}  // namespace
}  // namespace qem::testing::demo::testing
