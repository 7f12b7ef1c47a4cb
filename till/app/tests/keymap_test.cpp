#include "till/app/keymap.h"

#include "platform/ui/prompter.h"
#include "testing/prompts/scriptedprompter.h"
#include "till/app/pumpdeauthorise.h"
#include "till/app/tillsaledesk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::till::app {
namespace {

using domain::staff::Right;

// Goes into the same list as the action codes, so it relies on no KeyAction having the value -1.
enum : int { Warning = -1 };

// One sequence for actions and warnings lets a test tell a warning that follows an action from one
// that comes before it.
class RecordingActions final : public KeyActions {
public:
    void run(KeyAction action) override { ran.push_back(static_cast<int>(action)); }
    void ShowNoRightsWarning() override { ran.push_back(Warning); }
    std::vector<int> ran;
};

int code(KeyAction action) { return static_cast<int>(action); }

struct KeyCase {
    const char* rule;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<Right> rights;  // held, rights enforced
    std::vector<int> ran;
    // Expected return of dispatchKey; in the table it is true just for Ctrl-alone combinations
    // whose right is held.
    bool consumed;
};

TEST(MainScreenKeyMap, RowsRunInOrderWithTheirRightsAndFallThrough)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Ctrl+F12 shows the fall-through best. Without Seventeen the void is skipped silently, the
    // resume still runs, the key is not consumed, and the plain F12 row then gives the warning:
    // {ResumeVoidedSale, Warning}. With Seventeen the key is consumed after the resume, which
    // keeps it from reaching the F12 row and de-authorising a pump.
    const KeyCase cases[] = {
        {"Ctrl+F6 with Six opens the payout and is consumed", Qt::Key_F6, ctrl, {Right::Six},
         {code(KeyAction::CashPayout)}, true},
        {"Ctrl+F6 without Six goes on as F6", Qt::Key_F6, ctrl, {}, {code(KeyAction::PanelF6)}, false},
        {"Ctrl+Shift+F6 is not Ctrl alone", Qt::Key_F6, ctrlShift, {Right::Six}, {code(KeyAction::PanelF6)}, false},
        {"Ctrl+F8 without Thirteen goes on as F8", Qt::Key_F8, ctrl, {}, {code(KeyAction::PanelF8)}, false},
        {"Ctrl+F8 with Thirteen picks the line's attendant", Qt::Key_F8, ctrl, {Right::Thirteen},
         {code(KeyAction::LineAttendant)}, true},
        {"Ctrl+F12 with Seventeen voids and resumes, never de-authorises", Qt::Key_F12, ctrl, {Right::Seventeen},
         {code(KeyAction::VoidReceipt), code(KeyAction::ResumeVoidedSale)}, true},
        {"Ctrl+F12 without Seventeen warns once, from the F12 row", Qt::Key_F12, ctrl, {},
         {code(KeyAction::ResumeVoidedSale), Warning}, false},
        {"F12 with Seventeen de-authorises", Qt::Key_F12, none, {Right::Seventeen},
         {code(KeyAction::DeauthorisePump)}, false},
        {"Ctrl+F10 without Fifteen does nothing", Qt::Key_F10, ctrl, {}, {}, false},
        {"Ctrl+F10 with Fifteen is the manual fuel sale", Qt::Key_F10, ctrl, {Right::Fifteen},
         {code(KeyAction::ManualFuelSale)}, true},
        {"Shift+F10 presses the manual authorisation panel", Qt::Key_F10, Qt::ShiftModifier, {},
         {code(KeyAction::PanelF10)}, false},
        {"Ctrl+F1 acts like F1", Qt::Key_F1, ctrl, {}, {code(KeyAction::PanelF1)}, false},
        {"Ctrl+F9 acts like F9", Qt::Key_F9, ctrl, {}, {code(KeyAction::AccountPaymentKey)}, false},
        {"Ctrl+F11 acts like F11", Qt::Key_F11, ctrl, {}, {code(KeyAction::PanelF11)}, false},
        {"Ctrl+Home runs auto-sale mode and then clears the memo", Qt::Key_Home, ctrl, {},
         {code(KeyAction::AutoSaleMode), code(KeyAction::ClearDebugMemo)}, false},
        {"Shift+Home only clears the memo", Qt::Key_Home, Qt::ShiftModifier, {}, {code(KeyAction::ClearDebugMemo)},
         false},
        {"End cancels the sale", Qt::Key_End, Qt::AltModifier, {}, {code(KeyAction::CancelSale)}, false},
        {"a key outside the map does nothing", Qt::Key_A, none, {}, {}, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.rule);
        // A new session for each row, because rights set for one row would otherwise still be held
        // in the next.
        accounts::CashierSession cashier(true, true);
        for (Right right : c.rights)
            cashier.UserRights.set(right, true);
        RecordingActions actions;
        EXPECT_EQ(dispatchKey(c.key, c.modifiers, cashier, actions), c.consumed);
        // Compares whole lists, so an extra, repeated or reordered action fails as surely as a
        // missing one.
        EXPECT_EQ(actions.ran, c.ran);
    }
}

// The key that falls through to PanelF6 above opens the payout here with no right set beforehand.
// Asking for the right also changes the session: Six is held afterwards.
TEST(MainScreenKeyMap, WithoutEnforcedRightsTheRightIsGrantedAndRecorded)
{
    accounts::CashierSession cashier(false, false);
    RecordingActions actions;
    EXPECT_TRUE(dispatchKey(Qt::Key_F6, Qt::ControlModifier, cashier, actions));
    EXPECT_EQ(actions.ran, std::vector<int>{code(KeyAction::CashPayout)});
    EXPECT_TRUE(cashier.UserRights.has(Right::Six));
}

// PanelF10 goes by Fifteen, the right that Ctrl+F10 also needs, so the number in a panel's name
// does not give its right. A panel without a right of its own answers nullopt.
TEST(MainScreenKeyMap, PanelsTestTheRightsTheirKeysName)
{
    EXPECT_EQ(panelRight(KeyAction::PanelF3), Right::Three);
    EXPECT_EQ(panelRight(KeyAction::PanelF4), Right::Four);
    EXPECT_EQ(panelRight(KeyAction::PanelF6), Right::Six);
    EXPECT_EQ(panelRight(KeyAction::PanelF10), Right::Fifteen);
    EXPECT_EQ(panelRight(KeyAction::PanelF7), std::nullopt);
}

struct DeauthoriseCase {
    const char* answer;
    std::optional<int> pump;
    // Null means that no error box is scripted for the answer.
    const char* error;
};

// With eight pumps the upper bound is inclusive: 8 is accepted and 9 gets the error box. Zero,
// negative numbers and text give no pump and no box, and 2.5 is dropped whole instead of being cut
// to 2.
TEST(PumpDeauthorise, PumpsWithinTheCountAreDroppedOthersRefusedOrIgnored)
{
    const DeauthoriseCase cases[] = {
        {"8", 8, nullptr},
        {"1", 1, nullptr},
        {"9", std::nullopt, "Pump Number 9 is not on file ! "},
        {"0", std::nullopt, nullptr},
        {"-3", std::nullopt, nullptr},
        {"", std::nullopt, nullptr},
        {"abc", std::nullopt, nullptr},
        {"2.5", std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        qem::testing::prompts::ScriptedPrompter prompter;
        prompter.expectInput({"De-Authorise Pump", "Type pump number to De-Authorise and press ENTER !", ""},
                             std::string(c.answer));
        if (c.error)
            prompter.expectError(c.error);
        EXPECT_EQ(askPumpToDeauthorise(prompter, 8), c.pump);
    }
}

// A cancelled box arrives as nullopt, unlike the empty string of a box confirmed without typing;
// both end without a pump.
TEST(PumpDeauthorise, CancelledBoxDoesNothing)
{
    qem::testing::prompts::ScriptedPrompter prompter;
    prompter.expectInput({"De-Authorise Pump", "Type pump number to De-Authorise and press ENTER !", ""},
                         std::nullopt);
    EXPECT_EQ(askPumpToDeauthorise(prompter, 8), std::nullopt);
}

// The counter is one ahead of the last receipt, so 1005 leads to 1004. A counter that is empty or
// not purely a number gives no invoice.
TEST(PrintKey, PrintsTheReceiptBeforeTheCounter)
{
    EXPECT_EQ(lastReceiptInvoice("1005"), "1004");
    EXPECT_EQ(lastReceiptInvoice("1042"), "1041");
    EXPECT_EQ(lastReceiptInvoice("12A"), std::nullopt);
    EXPECT_EQ(lastReceiptInvoice(""), std::nullopt);
}

}  // namespace
}  // namespace qem::till::app
