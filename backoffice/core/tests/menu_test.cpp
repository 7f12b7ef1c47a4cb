/*
 * Checks the table behind the main window's menus and pictures, and the registry that runs its
 * entries. MainWindowEntries lists both kinds, each entry with a place, group, caption, hint,
 * action, visibility rule and optional feature name. IsShown decides from the session whether an
 * entry is visible, and OpenerRegistry maps the entry's action to the code that opens a window,
 * asking the feature lock first where one is named. Menu entries and pictures meet through a
 * shared action.
 */
#include "backoffice/core/menu.h"
#include "backoffice/core/openers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qem::backoffice::core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Keeps the table's order. The pointers lead into the storage behind MainWindowEntries, which must
// therefore outlive the call.
std::vector<const MenuEntry*> entriesOf(Place place)
{
    std::vector<const MenuEntry*> found;
    for (const MenuEntry& entry : MainWindowEntries())
        if (entry.place == place)
            found.push_back(&entry);
    return found;
}

// Finds an entry by its exact texts, ampersands and line breaks included. A caption that was
// changed in the table throws here, which fails the test with the caption named.
const MenuEntry& entry(Place place, std::string_view group, std::string_view caption)
{
    for (const MenuEntry& candidate : MainWindowEntries())
        if (candidate.place == place && candidate.group == group && candidate.caption == caption)
            return candidate;
    throw std::out_of_range("no entry " + std::string(caption));
}

std::vector<std::string> hiddenPictures(const BackOfficeSession& session)
{
    std::vector<std::string> hidden;
    for (const MenuEntry* picture : entriesOf(Place::Picture))
        if (!IsShown(*picture, session))
            hidden.emplace_back(picture->caption);
    return hidden;
}

TEST(MainWindowEntries, EveryActionIsReachedAndEveryMenuEntryHasAnActionOfItsOwn)
{
    std::map<Action, std::vector<std::string_view>> menuEntries;
    // Actions serve as indexes, so their values must run from 0 to kActionCount - 1 without gaps.
    std::vector<bool> reached(kActionCount, false);
    for (const MenuEntry& entry : MainWindowEntries()) {
        reached[static_cast<std::size_t>(entry.action)] = true;
        // Pictures are left out of this count because they may repeat the action of a menu entry.
        if (entry.place == Place::Menu)
            menuEntries[entry.action].push_back(entry.group);
    }
    for (int action = 0; action < kActionCount; ++action)
        EXPECT_TRUE(reached[static_cast<std::size_t>(action)]) << "action " << action << " has no entry";
    for (const auto& [action, menus] : menuEntries) {
        if (action != Action::PrinterSetup) {
            EXPECT_EQ(menus.size(), 1U) << "action " << static_cast<int>(action);
        }
    }
    // The one window that two menus open.
    EXPECT_THAT(menuEntries[Action::PrinterSetup], ElementsAre("&File", "S&etup"));
}

TEST(MainWindowEntries, EveryEntryBelongsToAMenuOrPictureGroupInTheirOrder)
{
    const auto menus = MenuCaptions();
    const auto groups = PictureGroups();
    EXPECT_THAT(std::vector(groups.begin(), groups.end()), ElementsAre("STOCK", "DEBTORS", "MANAGEMENT", "SHIFT CONTROLS"));
    std::size_t menu = 0;
    std::size_t group = 0;
    for (const MenuEntry& entry : MainWindowEntries()) {
        const auto captions = entry.place == Place::Menu ? menus : groups;
        // Menus and pictures keep separate positions, so the two kinds may be mixed in the table
        // as long as each follows its own group order.
        std::size_t& at = entry.place == Place::Menu ? menu : group;
        // The position moves forward and never back. With DEBTORS reached at 1, a later STOCK
        // entry finds no match at 1, 2 or 3, runs to 4 and fails, as do the picture entries after
        // it.
        while (at < captions.size() && captions[at] != entry.group)
            ++at;
        EXPECT_LT(at, captions.size()) << entry.caption << " out of order or in no group";
    }
}

TEST(MainWindowEntries, PicturesThatRunAMenuEntryShareItsAction)
{
    const std::pair<std::string_view, std::pair<std::string_view, std::string_view>> runs[] = {
        {"Add Stock", {"&Stock", "&Add / Edit Stock"}},
        {"Add Groups", {"&Stock", "Add / &Edit Groups"}},
        {"Purchases", {"&Stock", "Add Stock &Purchase"}},
        {"Stock Loss", {"&Stock", "Stock Loss"}},
        {"Add Debtor", {"&Debtor", "&Add / Edit Debtor"}},
        {"Add Vehicle", {"&Debtor", "Add / &Edit Vehicle"}},
        {"Open Balances", {"&Debtor", "Add / Edit Opening Balances"}},
        {"Debit-Credit", {"&Debtor", "Credit/Debit Debtor"}},
        {"Payment", {"&Debtor", "&Pay Debtor"}},
        {"Fix Statement", {"&Debtor", "Fix Vehicle Detail on Statement"}},
        {"Shift Recon", {"S&hift Information", "Recon Shift"}},
        {"View Import\nReport", {"S&hift Information", "Shifts Imported Report"}},
        {"Print Fc Shift", {"S&hift Information", "&Print FC Shift"}},
        {"Print Pos Shift", {"S&hift Information", "P&rint POS  Shift"}},
    };
    for (const auto& [caption, menuEntry] : runs) {
        const MenuEntry* picture = nullptr;
        for (const MenuEntry* candidate : entriesOf(Place::Picture))
            if (candidate->caption == caption)
                picture = candidate;
        // Stops before the null pointer is used when no picture has this caption.
        ASSERT_NE(picture, nullptr) << caption;
        EXPECT_EQ(picture->action, entry(Place::Menu, menuEntry.first, menuEntry.second).action) << caption;
    }
}

TEST(MainWindowEntries, ASecondSeatHidesExactlyThePeriodCloseAndTheShiftImportAndReconPictures)
{
    BackOfficeSession session;
    EXPECT_THAT(hiddenPictures(session), IsEmpty());
    session.SlaveBackOffice = true;
    EXPECT_THAT(hiddenPictures(session), UnorderedElementsAre("Close Period", "Import Shifts", "Shift Recon"));
    // The picture for this action is hidden on a second seat, yet its menu entry stays: visibility
    // belongs to the entry, not to the action.
    EXPECT_TRUE(IsShown(entry(Place::Menu, "S&hift Information", "Recon Shift"), session));
}

TEST(MainWindowEntries, TheSecondSiteMenuShowsOnlyWhenTheSiteIsEnabled)
{
    BackOfficeSession session;
    std::vector<std::string_view> satellite;
    for (const MenuEntry* menuEntry : entriesOf(Place::Menu)) {
        // Comparing the two conditions checks both directions: no entry of this menu lacks the
        // rule, and no entry of another menu has it.
        EXPECT_EQ(menuEntry->group == "Satelite Fc", menuEntry->shown == Shown::SatelliteOnly) << menuEntry->caption;
        if (menuEntry->group == "Satelite Fc") {
            satellite.push_back(menuEntry->caption);
            EXPECT_FALSE(IsShown(*menuEntry, session));
        }
    }
    EXPECT_EQ(satellite.size(), 11U);
    session.SatelliteEnabled = true;
    for (const MenuEntry* menuEntry : entriesOf(Place::Menu))
        EXPECT_TRUE(IsShown(*menuEntry, session)) << menuEntry->caption;
}

TEST(MainWindowEntries, OnlyTheOpeningBalancesAndTheStatementFixSitBehindAFeatureLock)
{
    // Two features guard four entries, since each locks a menu entry and the picture beside it. A
    // picture without the feature name would open the window past the lock.
    std::vector<std::pair<std::string_view, std::string_view>> locked;
    for (const MenuEntry& menuEntry : MainWindowEntries())
        if (!menuEntry.feature.empty())
            locked.emplace_back(menuEntry.caption, menuEntry.feature);
    EXPECT_THAT(locked, UnorderedElementsAre(std::pair<std::string_view, std::string_view>(
                                                 "Add / Edit Opening Balances", "editopeningbalanses"),
                                             std::pair<std::string_view, std::string_view>(
                                                 "Fix Vehicle Detail on Statement", "fleetmend"),
                                             std::pair<std::string_view, std::string_view>("Open Balances",
                                                                                           "editopeningbalanses"),
                                             std::pair<std::string_view, std::string_view>("Fix Statement",
                                                                                           "fleetmend")));
}

TEST(MainWindowEntries, HintsCarryTheirLongPartAfterTheBar)
{
    EXPECT_EQ(entry(Place::Picture, "STOCK", "Stock Journal").hint, "Capture Opening Quantity");
    EXPECT_EQ(entry(Place::Menu, "&Stock", "Add Stock &Purchase").hint,
              "Used to add stock to the existing available stock.");
    // The text after the bar is the long part. Without a bar the whole text serves, and a bar at
    // the very end leaves an empty hint.
    EXPECT_EQ(LongHint("Short|The long part"), "The long part");
    EXPECT_EQ(LongHint("Add - Edit Groups"), "Add - Edit Groups");
    EXPECT_EQ(LongHint("Short|"), "");
}

// Records the openers that ran, in order. The callbacks hold a pointer to this object, so it must
// stay in place for as long as they can be called.
struct Opened {
    std::vector<std::string> log;
    Opener opener(std::string name)
    {
        return [this, name = std::move(name)] { log.push_back(name); };
    }
};

TEST(OpenerRegistry, RunsWhatIsRegisteredAndNothingForAnActionWithoutOpener)
{
    Opened opened;
    OpenerRegistry openers;
    const MenuEntry& groups = entry(Place::Picture, "STOCK", "Add Groups");
    EXPECT_FALSE(openers.has(Action::AddEditGroups));
    // Running an action without an opener does nothing, so the log later holds two entries for
    // three runs.
    openers.run(groups);
    openers.add(Action::AddEditGroups, opened.opener("groups"));
    EXPECT_TRUE(openers.has(Action::AddEditGroups));
    openers.run(groups);
    openers.run(entry(Place::Menu, "&Stock", "Add / &Edit Groups"));
    EXPECT_THAT(opened.log, ElementsAre("groups", "groups"));
    // Adding an empty opener takes the action out again; has then answers false.
    openers.add(Action::AddEditGroups, {});
    EXPECT_FALSE(openers.has(Action::AddEditGroups));
}

TEST(OpenerRegistry, ALockedEntryOpensOnlyPastItsFeatureLockAndItsPictureOpensTheLockSetUp)
{
    Opened opened;
    OpenerRegistry openers;
    openers.add(Action::OpeningBalances, opened.opener("balances"));
    openers.add(Action::AddEditDebtor, opened.opener("debtor"));
    const MenuEntry& balances = entry(Place::Picture, "DEBTORS", "Open Balances");
    const MenuEntry& debtor = entry(Place::Picture, "DEBTORS", "Add Debtor");
    // Without a feature lock there is nothing to set up, so even a locked picture has no right
    // click.
    EXPECT_FALSE(openers.hasRightClick(balances));

    bool passes = false;
    // The first function asks whether a feature may be used, the second opens its set up. Because
    // passes is captured by reference, changing it below changes the next answer.
    openers.setFeatureLock({[&](std::string_view feature) {
                                opened.log.push_back("asked " + std::string(feature));
                                return passes;
                            },
                            [&](std::string_view feature) { opened.log.push_back("set up " + std::string(feature)); }});
    // The lock is asked and refuses, so the log gets the question but no "balances".
    openers.run(balances);
    passes = true;
    openers.run(entry(Place::Menu, "&Debtor", "Add / Edit Opening Balances"));
    // This entry names no feature and runs without a question to the lock.
    openers.run(debtor);
    EXPECT_TRUE(openers.hasRightClick(balances));
    EXPECT_FALSE(openers.hasRightClick(debtor));
    // This menu entry is locked too, but the right click belongs to pictures.
    EXPECT_FALSE(openers.hasRightClick(entry(Place::Menu, "&Debtor", "Fix Vehicle Detail on Statement")));
    // The set up opens without asking the lock first, and although no opener is registered for
    // this action.
    openers.rightClick(entry(Place::Picture, "DEBTORS", "Fix Statement"));
    // Leaves no trace in the log, as the entry has no feature to set up.
    openers.rightClick(debtor);
    EXPECT_THAT(opened.log, ElementsAre("asked editopeningbalanses", "asked editopeningbalanses", "balances",
                                        "debtor", "set up fleetmend"));
}

}  // namespace
}  // namespace qem::backoffice::core
