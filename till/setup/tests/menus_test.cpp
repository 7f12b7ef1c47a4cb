/*
 * Checks the menu decisions as plain functions, without a station or tables. The tests walk nearly
 * every combination of entry and way of choosing, and work out the expected answer from a short
 * rule beside the call. The main menu also depends on the cashier's rights and may change them, so
 * the session is examined after the decision as well.
 */
#include "till/setup/menus.h"

#include <gtest/gtest.h>

namespace qem::till::setup {
namespace {

using domain::staff::Right;

// Serves only to make failure messages readable.
const char* name(Choice how)
{
    switch (how) {
    case Choice::Key:
        return "key";
    case Choice::Click:
        return "click";
    case Choice::Ok:
        return "OK";
    }
    return "?";
}

// Seven entries, three ways of choosing and two yes-or-no conditions give 84 combinations.
TEST(MainMenu, EachEntryOpensByItsRightAndOnlyReportsGrantsItselfOnAClick)
{
    const std::pair<int, Right> entries[] = {{Manager, Right::Seven},   {Sundries, Right::Eight},
                                             {Fuel, Right::Nine},       {Attendants, Right::Ten},
                                             {Debtors, Right::Eleven},  {Technical, Right::Twelve},
                                             {Reports, Right::Fourteen}};
    for (const auto& [entry, right] : entries) {
        for (const Choice how : {Choice::Key, Choice::Click, Choice::Ok}) {
            for (const bool enforced : {true, false}) {
                for (const bool held : {true, false}) {
                    SCOPED_TRACE(::testing::Message() << "entry " << entry << " by " << name(how)
                                                      << (enforced ? ", enforced" : ", not enforced")
                                                      << (held ? ", held" : ", not held"));
                    // A new session for each combination, since a right granted in one would
                    // otherwise be held in the next.
                    accounts::CashierSession session(enforced, enforced);
                    session.UserRights.set(right, held);
                    // The one exception: Reports, clicked while rights are not enforced, opens
                    // without the right and leaves it set. The same entry by key or OK is refused.
                    const bool granted = entry == Reports && how == Choice::Click && !enforced;
                    const auto expected = held || granted ? EntryDecision::Open : EntryDecision::NoRights;
                    EXPECT_EQ(chooseMainEntry(entry, how, session), expected);
                    EXPECT_EQ(session.UserRights.has(right), held || granted) << "a granted right stays granted";
                }
            }
        }
    }
}

// Every right is held here, so a missing right cannot be the reason that nothing happens.
TEST(MainMenu, SupportInfoAndNumbersBeyondTheMenuDoNothing)
{
    accounts::CashierSession session(false, false);
    for (int right = 1; right <= domain::staff::kRightCount; ++right)
        session.UserRights.set(static_cast<Right>(right), true);
    for (const int entry : {static_cast<int>(SupportInfo), 0, 9})
        for (const Choice how : {Choice::Key, Choice::Click, Choice::Ok})
            EXPECT_EQ(chooseMainEntry(entry, how, session), EntryDecision::Nothing) << entry << " by " << name(how);
}

// The second argument stands for the back office; with it, EndOfMonth is the one entry that does
// nothing.
TEST(ManagerMenu, TheBackOfficeKeepsTheMonthEndToItself)
{
    for (int entry = SetFuelPrice; entry <= EndOfMonth; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(chooseManagerEntry(entry, false), EntryDecision::Open);
        EXPECT_EQ(chooseManagerEntry(entry, true), entry == EndOfMonth ? EntryDecision::Nothing : EntryDecision::Open);
    }
    EXPECT_EQ(chooseManagerEntry(9, false), EntryDecision::Nothing);
}

TEST(TechnicalMenu, DebugInfoOpensOnAClickOnly)
{
    // The loop relies on these two being the ends of the menu's number range; an entry added
    // outside them would go untested.
    for (int entry = ExitToWindows; entry <= ClearPump; ++entry) {
        for (const Choice how : {Choice::Key, Choice::Click, Choice::Ok}) {
            const bool opens = entry != DebugInfo || how == Choice::Click;
            EXPECT_EQ(chooseTechnicalEntry(entry, how), opens ? EntryDecision::Open : EntryDecision::Nothing)
                << entry << " by " << name(how);
        }
    }
}

}  // namespace
}  // namespace qem::till::setup
