/*
 * Follows auto-sale mode through entry, leaving and a restart, checking the ini file as well as
 * the state in memory. A restart is played by loading new settings from the same file and building
 * a second AutoSaleModeState on them, so just what was written to the file carries over.
 */
#include "till/core/autosale/autosalemode.h"

#include "testing/prompts/scriptedprompter.h"
#include "till/core/settings/tillsettings.h"
#include "till/core/tillsettingsfile.h"
#include "till/core/autosale/tests/autosalestation.h"

#include <gtest/gtest.h>

namespace qem::till::core::autosale::testing {
namespace {

struct ModeKeys {
    bool autoActive;
    bool printAuto;
};

settings::TillSettings restartedTill()
{
    qem::settings::QemPosIniFile file = tillSettingsFile();
    settings::TillSettings settings;
    loadTillSettings(file, settings);
    return settings;
}

// Opens the file again at each call, so the tests see what was stored and not what the mode holds
// in memory.
ModeKeys storedKeys()
{
    const qem::settings::QemPosIniFile file = tillSettingsFile();
    return {file.read(qem::settings::qempos::Main::AutoActive), file.read(qem::settings::qempos::Main::PrintAuto)};
}

class AutoSaleModeTest : public AutoSaleStation {
protected:
    settings::TillSettings settings;
    // Holds a reference to the settings above, which must therefore be declared first.
    AutoSaleModeState mode{settings};
    qem::testing::prompts::ScriptedPrompter prompter;
    int slips = 0;
};

TEST_F(AutoSaleModeTest, EachEntryAsksWhetherToPrintAndKeepsTheModeWhileTheWindowIsUp)
{
    // The No round runs on the state the Yes round left, with both keys still set, so it also
    // proves that an entry overwrites an earlier print choice with false.
    for (const bool print : {true, false}) {
        SCOPED_TRACE(print ? "Yes" : "No");
        slips = 0;
        prompter.expectYesNo(ui::MessageKind::Information, "Do you wish to print sales?",
                             print ? ui::Answer::Yes : ui::Answer::No);
        bool windowShown = false;
        // The checks sit inside the window callback because the running flag is true just while
        // that call lasts. windowShown then proves that they ran at all.
        EnterAutoSaleMode(mode, prompter,
                          {[this] { ++slips; },
                           [&] {
                               windowShown = true;
                               EXPECT_TRUE(mode.AutoSaleMode());
                               EXPECT_EQ(mode.PrintAutoSales(), print) << "the posting prints as this entry chose";
                               EXPECT_TRUE(storedKeys().autoActive);
                               EXPECT_EQ(storedKeys().printAuto, print);
                               EXPECT_EQ(slips, print ? 1 : 0) << "the slip heads the printed sales";
                           }});
        prompter.verify();
        EXPECT_TRUE(windowShown);
        EXPECT_FALSE(mode.AutoSaleMode()) << "the caller takes over when the window returns";
        EXPECT_TRUE(storedKeys().autoActive) << "a window that returns without Close leaves the mode to resume";
    }
}

TEST_F(AutoSaleModeTest, LeavingClearsBothKeysSoARestartDoesNotResume)
{
    mode.enter(true);
    mode.leave();
    EXPECT_FALSE(mode.AutoSaleMode());
    EXPECT_FALSE(storedKeys().autoActive);
    EXPECT_FALSE(storedKeys().printAuto);

    // The new settings come from the file, so this fails if leave() clears the members but not the
    // stored key.
    settings::TillSettings restarted = restartedTill();
    AutoSaleModeState afterRestart{restarted};
    EXPECT_FALSE(afterRestart.resume());
}

TEST_F(AutoSaleModeTest, ATillLeftInTheModeResumesItOnceWithItsPrintChoice)
{
    mode.enter(true);

    // No leave() came before this, which is how a till that stopped in the mode looks at its next
    // start.
    settings::TillSettings restarted = restartedTill();
    AutoSaleModeState afterRestart{restarted};
    EXPECT_TRUE(afterRestart.resume());
    EXPECT_TRUE(afterRestart.AutoSaleMode());
    EXPECT_TRUE(afterRestart.PrintAutoSales());
    EXPECT_FALSE(afterRestart.resume()) << "already in the mode";
}

}  // namespace
}  // namespace qem::till::core::autosale::testing
