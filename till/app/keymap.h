#pragma once
// The main screen's key handler as a table: which key, with which modifiers and which right,
// runs which action, in the order the rows are tested. A row whose action ran consumes the key
// when it says so, and later rows no longer see it; a Ctrl row refused for want of its right
// lets the key go on to the plain row of the same key.

#include "till/accounts/cashiersession.h"

#include <Qt>

#include <optional>
#include <span>

namespace qem::till::app {

enum class KeyAction {
    AutoSaleMode,       // Ctrl+Home
    ClearDebugMemo,     // Home
    CashPayout,         // Ctrl+F6
    LineAttendant,      // Ctrl+F8
    VoidReceipt,        // Ctrl+F12
    ResumeVoidedSale,   // after Ctrl+F12, with or without the right
    PanelF1,            // "F1   Quick Cash"
    PanelF2,            // "F2   Quick Card"
    PanelF3,            // "F3   Print"
    PanelF4,            // "F4   Re-Print"
    PanelF5,            // "F5  End Of Shift"
    PanelF6,            // "F6   Cash Drop"
    PanelF7,            // "F7   Menus"
    PanelF8,            // "F8   Log In/Out"
    AccountPaymentKey,  // F9: the account payment panel, then a pending debtor authorisation
    ManualFuelSale,     // Ctrl+F10
    PanelF10,           // "F10 Manual Auth"
    PanelF11,           // "F11 Quick Exit"
    DeauthorisePump,    // F12
    CancelSale,         // End
};

enum class ModifierMatch {
    Any,
    ExactlyCtrl,  // Ctrl alone: no Shift, no Alt
    NotCtrl,      // any shift state but Ctrl alone
};

enum class Refusal {
    FallThrough,  // the key goes on to the later rows
    Warn,         // ShowNoRightsWarning
};

struct KeyRow {
    Qt::Key key;
    ModifierMatch modifiers;
    std::optional<domain::staff::Right> right;
    KeyAction action;
    Refusal refusal = Refusal::FallThrough;
    bool consumes = false;
    // Runs after the row's own action, whether or not the right was held.
    std::optional<KeyAction> always;
};

// FormKeyDown's rows in the order they are tested.
std::span<const KeyRow> mainScreenKeyMap();

// The rights the panels test when pressed, by key or by click alike; the main screen asks here.
std::optional<domain::staff::Right> panelRight(KeyAction panel);

class KeyActions {
public:
    virtual ~KeyActions() = default;
    virtual void run(KeyAction action) = 0;
    virtual void ShowNoRightsWarning() = 0;
};

// FormKeyDown: true when a row consumed the key.
bool dispatchKey(Qt::Key key, Qt::KeyboardModifiers modifiers, accounts::CashierSession& cashier,
                 KeyActions& actions);

// FormKeyUp: Page Down opens or closes the pump sale lists.
inline bool isSaleListKey(Qt::Key key) { return key == Qt::Key_PageDown; }

}  // namespace qem::till::app
