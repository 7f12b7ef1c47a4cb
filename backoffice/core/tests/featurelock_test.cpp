/*
 * Checks the lock that puts chosen features behind the master password. The protected names are
 * lines of a list file, loaded into the session; MayEnterFeature looks there and, for a listed
 * name, asks for the password and compares it with session.MasterPassword, which may be a digest,
 * clear text or empty. FeatureProtectionSetup changes a listing and ChangeMasterPassword the
 * password, each after asking for the current one. The scripted prompter holds the boxes a test
 * expects and their answers, so a box too many or too few fails the test.
 */
#include "backoffice/core/featurelock.h"
#include "backoffice/core/menu.h"
#include "backoffice/core/openers.h"
#include "backoffice/core/protectedfeatures.h"
#include "common/settings/mivobackini.h"
#include "tables/password/passwordhash.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qem::backoffice::core {
namespace {

using ::testing::ElementsAre;
namespace pw = tables::password;

constexpr const char* kWrong = "Incorrect Password Please enter Master Password";
// The same question guards both the entry to a feature and the tick in its set-up; changing the
// password uses other texts.
const ui::InputRequest kAsk{"Enter Master Password", "Master Password", "", true};

std::string quickDigest(std::string_view password)
{
    // Uses the cost meant for tests, so that the many digests made here do not slow the run.
    return pw::hashExactPassword(password, pw::HashCost::testingOnly());
}

// Every line, the last included, ends in CR LF, which is the form a save writes. No lines give an
// empty text.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::vector<std::string> manyNames(int count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back("feature" + std::to_string(i));
    return names;
}

class FeatureLock : public testing::station::StationTest {
protected:
    void SetUp() override { std::filesystem::create_directories(station.path("C:\\MivoBack")); }

    void writeList(std::string_view text) const { station.writeFile(kProtectedFeaturesFile, text); }
    std::string listFile() const { return station.readFile(kProtectedFeaturesFile); }
    static void setTrack(const std::string& value) { settings::MivoBackIniFile().write(settings::mivoback::Main::Track, value); }
    static std::string track() { return settings::MivoBackIniFile().read(settings::mivoback::Main::Track); }

    // The master password as the start leaves it: read from [Main] Track.
    void startWithPassword(const std::string& stored)
    {
        // Sets the file and the session alike, because the password checks use the session's copy
        // while track() reads the file.
        setTrack(stored);
        session.MasterPassword = stored;
    }

    BackOfficeSession session;
    testing::prompts::ScriptedPrompter prompter;
};

TEST_F(FeatureLock, WithoutAListFileTheFileIsCreatedEmptyAndNothingIsProtected)
{
    EXPECT_FALSE(LoadProtectedFeatures(session, "fleetmend"));

    EXPECT_TRUE(std::filesystem::exists(station.path(kProtectedFeaturesFile)));
    EXPECT_EQ(listFile(), "");
    // The list keeps its full number of places even when nothing is protected. The unused ones are
    // empty, so the empty name asked for below must not be taken as a match for them.
    EXPECT_EQ(session.ProtectedFeatures.size(), kProtectedFeaturePlaces);
    EXPECT_FALSE(IsFeatureProtected(session, "fleetmend"));
    EXPECT_FALSE(IsFeatureProtected(session, ""));
}

TEST_F(FeatureLock, TheListHoldsTheFilesFirstHundredLinesComparedExactly)
{
    std::vector<std::string> lines = manyNames(99);
    lines.push_back("fleetmend");
    lines.push_back("editopeningbalanses");  // line 101
    writeList(joined(lines));

    const struct {
        // A different case or a trailing space makes another name, and an empty name is never
        // listed.
        const char* name;
        bool listed;
    } cases[] = {{"fleetmend", true}, {"feature1", true}, {"FLEETMEND", false},
                 {"fleetmend ", false}, {"editopeningbalanses", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadProtectedFeatures(session, c.name), c.listed);
        EXPECT_EQ(IsFeatureProtected(session, c.name), c.listed);
    }
}

TEST_F(FeatureLock, SavingAProtectionRewritesTheListedNamesInPlaceOrder)
{
    std::vector<std::string> hundred = manyNames(100);
    std::vector<std::string> hundredWithNew = hundred;
    // With all 100 places taken, the new name replaces feature100 instead of being turned away.
    hundredWithNew.back() = "fleetmend";
    const struct {
        const char* what;
        std::string file;
        bool protect;
        // The names expected in the file after the save. Empty lines are dropped and bare line
        // feeds become CR LF: "a", an empty line and "b" end as a, b, fleetmend.
        std::vector<std::string> saved;
    } cases[] = {
        {"a full list loses its last place", joined(hundred), true, hundredWithNew},
        {"a new name goes last", "a\r\n\r\nb\n", true, {"a", "b", "fleetmend"}},
        {"the last listing of a name is removed", "fleetmend\r\na\r\nfleetmend\r\n", false, {"fleetmend", "a"}},
        {"a listed name stays once", "a\r\nfleetmend\r\n", true, {"a", "fleetmend"}},
        {"an unlisted name is not removed", "a\r\n", false, {"a"}},
        {"into an empty file", "", true, {"fleetmend"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeList(c.file);
        LoadProtectedFeatures(session);

        SaveFeatureProtection(session, c.protect, "fleetmend");

        EXPECT_EQ(listFile(), joined(c.saved));
        // Worked out from the saved names and not from c.protect, because they can differ: with
        // fleetmend listed twice, removing it takes away one listing and the feature stays
        // protected.
        EXPECT_EQ(IsFeatureProtected(session, "fleetmend"),
                  std::ranges::find(c.saved, "fleetmend") != c.saved.end());
    }
}

TEST_F(FeatureLock, AProtectedFeatureOpensOnlyWithTheMasterPasswordTypedExactly)
{
    // Case matters for a digest and for clear text alike. A cancelled box counts as an empty
    // entry, so it passes when no password is set and fails otherwise.
    const struct {
        const char* what;
        std::string stored;
        std::optional<std::string> typed;
        bool enters;
    } cases[] = {
        {"digest, right", quickDigest("Secret"), "Secret", true},
        {"digest, other case", quickDigest("Secret"), "secret", false},
        {"digest, cancelled", quickDigest("Secret"), std::nullopt, false},
        {"clear text, right", "Secret", "Secret", true},
        {"clear text, other case", "Secret", "SECRET", false},
        {"none set, empty entry", "", "", true},
        {"none set, cancelled", "", std::nullopt, true},
        {"none set, some entry", "", "Secret", false},
    };
    writeList("fleetmend\r\n");
    LoadProtectedFeatures(session);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        session.MasterPassword = c.stored;
        // The box is expected in every case, since a listed feature asks even when no password is
        // set.
        prompter.expectInput(kAsk, c.typed);
        if (!c.enters)
            prompter.expectInformation(kWrong);

        EXPECT_EQ(MayEnterFeature(session, prompter, "fleetmend"), c.enters);
        prompter.verify();
    }
    EXPECT_TRUE(MayEnterFeature(session, prompter, "editopeningbalanses"));  // not protected: no box
}

TEST_F(FeatureLock, FleetmendGuardsBothItsPictureAndItsMenuEntry)
{
    writeList("fleetmend\r\n");
    LoadProtectedFeatures(session);
    session.MasterPassword = quickDigest("Secret");
    std::vector<std::string> opened;
    OpenerRegistry openers;
    openers.add(Action::FixStatement, [&] { opened.push_back("fix"); });
    openers.add(Action::OpeningBalances, [&] { opened.push_back("balances"); });
    // The registry puts the feature's name to this function before it runs an opener, and a false
    // answer keeps the window shut.
    openers.setFeatureLock({[&](std::string_view feature) { return MayEnterFeature(session, prompter, feature); }, {}});
    std::vector<const MenuEntry*> fixEntries;
    for (const MenuEntry& entry : MainWindowEntries())
        if (entry.action == Action::FixStatement)
            fixEntries.push_back(&entry);
    ASSERT_EQ(fixEntries.size(), 2u);  // the picture "Fix Statement" and the menu entry

    for (const MenuEntry* entry : fixEntries) {
        SCOPED_TRACE(entry->caption);
        // A wrong password first, then the right one, for both entries. The second entry asks
        // again although the first was opened, so a correct password is not remembered.
        prompter.expectInput(kAsk, "wrong").expectInformation(kWrong);
        openers.run(*entry);
        prompter.expectInput(kAsk, "Secret");
        openers.run(*entry);
        prompter.verify();
    }
    for (const MenuEntry& entry : MainWindowEntries())
        if (entry.action == Action::OpeningBalances)
            openers.run(entry);  // not in the list: opens without a box
    // The wrong attempts leave no trace. The two "balances" come from the two entries that share
    // that action.
    EXPECT_THAT(opened, ElementsAre("fix", "fix", "balances", "balances"));
}

TEST_F(FeatureLock, ChangingThePasswordNeedsTheCurrentOneAndStoresADigest)
{
    startWithPassword("Old1");  // clear text from an earlier installation

    // After a wrong old password the new one is not asked for, and the stored password stays as it
    // was.
    prompter.expectInput({"Please Enter Old Master Password", "Old Master Password", "", true}, "old1")
        .expectInformation("Incorrect Password");
    EXPECT_FALSE(ChangeMasterPassword(session, prompter, pw::HashCost::testingOnly()));
    EXPECT_EQ(track(), "Old1");

    prompter.expectInput({"Please Enter Old Master Password", "Old Master Password", "", true}, "Old1")
        .expectInput({"Please Enter New Master Password", "New Master Password", "", true}, "New2");
    // Clear text is accepted as the old password, but the new one is stored as a digest, so one
    // change moves a site off clear text.
    EXPECT_TRUE(ChangeMasterPassword(session, prompter, pw::HashCost::testingOnly()));
    EXPECT_TRUE(pw::isPasswordHash(track()));
    EXPECT_EQ(track().find("New2"), std::string::npos);
    // The session must hold the same digest as the file, or the next check in this run would still
    // want the old password.
    EXPECT_EQ(session.MasterPassword, track());
    EXPECT_TRUE(pw::verifyExactPassword(track(), "New2"));
    EXPECT_FALSE(pw::verifyExactPassword(track(), "new2"));

    // A cancelled new password leaves none set.
    prompter.expectInput({"Please Enter Old Master Password", "Old Master Password", "", true}, "New2")
        .expectInput({"Please Enter New Master Password", "New Master Password", "", true}, std::nullopt);
    // Giving up the new password still counts as a change and returns true. From then on an empty
    // entry opens the protected features.
    EXPECT_TRUE(ChangeMasterPassword(session, prompter, pw::HashCost::testingOnly()));
    EXPECT_EQ(track(), "");
    EXPECT_EQ(session.MasterPassword, "");
}

TEST_F(FeatureLock, TheSetUpShowsTheFeaturesStateAndSavesOnlyAChangeMadeWithThePassword)
{
    // The file as a site may have it: line feeds only and an empty line; saving would rewrite it.
    const std::string siteFile = "a\n\nfleetmend\n";
    startWithPassword(quickDigest("Secret"));
    const struct {
        const char* what;
        // An empty optional stands for a cancelled box.
        std::vector<std::optional<std::string>> entries;  // one per click on the tick
        bool ticked;
        std::string file;
    } cases[] = {
        {"closed untouched", {}, true, siteFile},
        {"wrong passwords only", {"secret", std::nullopt}, true, siteFile},
        {"unticked with the password", {"Secret"}, false, "a\r\n"},
        {"unticked, then a wrong one", {"Secret", "x"}, false, "a\r\n"},
        {"unticked and ticked again", {"Secret", "Secret"}, true, "a\r\nfleetmend\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeList(siteFile);
        FeatureProtectionSetup setup(session, prompter, "fleetmend", pw::HashCost::testingOnly());
        EXPECT_TRUE(setup.isTicked());
        EXPECT_TRUE(setup.hasMasterPassword());
        for (const std::optional<std::string>& typed : c.entries) {
            prompter.expectInput(kAsk, typed);
            // An empty optional is unequal to "Secret", so a cancelled box also expects the
            // message.
            if (typed != "Secret")
                prompter.expectInformation(kWrong);
            const bool before = setup.isTicked();
            // changeTick returns the state the tick ends in: the wanted one after the right
            // password, the former one after a wrong one.
            EXPECT_EQ(setup.changeTick(!before), typed == "Secret" ? !before : before);
        }
        EXPECT_EQ(setup.isTicked(), c.ticked);
        // The list is saved here and not at the click, so the file is compared after this call.
        setup.close();
        prompter.verify();
        EXPECT_EQ(listFile(), c.file);
        EXPECT_EQ(IsFeatureProtected(session, "fleetmend"), c.ticked);
    }
}

TEST_F(FeatureLock, TheSetUpOfAnUnprotectedFeatureProtectsItAfterTheOthers)
{
    writeList("a\r\n");
    // No password was stored beforehand, so the session's is empty and the set-up reports none.
    FeatureProtectionSetup setup(session, prompter, "editopeningbalanses", pw::HashCost::testingOnly());
    EXPECT_FALSE(setup.isTicked());
    EXPECT_FALSE(setup.hasMasterPassword());

    prompter.expectInput(kAsk, "");  // no password set: an empty entry passes
    EXPECT_TRUE(setup.changeTick(true));
    setup.close();

    // The new name goes behind the existing one, whose listing is kept.
    EXPECT_EQ(listFile(), "a\r\neditopeningbalanses\r\n");
    EXPECT_TRUE(IsFeatureProtected(session, "editopeningbalanses"));
}

TEST_F(FeatureLock, AFileErrorDuringASetUpLeavesTheListAsItWas)
{
    writeList("fleetmend\r\n");
    FeatureProtectionSetup setup(session, prompter, "fleetmend", pw::HashCost::testingOnly());
    prompter.expectInput(kAsk, "");
    // Passes with the empty entry, so the set-up now has a change that close() must save.
    setup.changeTick(false);
    const std::filesystem::path file = station.path(kProtectedFeaturesFile);
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);  // neither readable nor writable as a file

    EXPECT_THROW(setup.close(), std::runtime_error);
    // The failed save must not lift the protection for the rest of the run, although the tick was
    // already off.
    EXPECT_TRUE(IsFeatureProtected(session, "fleetmend"));
    // A failing load throws too and keeps the names loaded before, so an unreadable list does not
    // unlock the features.
    EXPECT_THROW(LoadProtectedFeatures(session), std::runtime_error);
    EXPECT_TRUE(IsFeatureProtected(session, "fleetmend"));
}

}  // namespace
}  // namespace qem::backoffice::core
