/*
 * Turns a key press into actions by walking a fixed table from top to bottom. A row has to match
 * both key and modifiers; then the cashier's rights decide whether its action runs, and the row's
 * flags decide whether the search goes on. Row order therefore matters, and Ctrl rows stand before
 * the plain row of the same key.
 */
#include "till/app/keymap.h"

namespace qem::till::app {

namespace {

using domain::staff::Right;

constexpr auto Any = ModifierMatch::Any;
constexpr auto Ctrl = ModifierMatch::ExactlyCtrl;
constexpr auto NotCtrl = ModifierMatch::NotCtrl;
constexpr auto On = Refusal::FallThrough;
constexpr auto Warn = Refusal::Warn;
constexpr std::optional<Right> NoRight;
constexpr std::optional<KeyAction> Nothing;

// key, shift state, right, action, without the right, consumed, then always
const KeyRow keyMapRows[] = {
    {Qt::Key_Home, Ctrl, NoRight, KeyAction::AutoSaleMode, On, false, Nothing},
    {Qt::Key_Home, Any, NoRight, KeyAction::ClearDebugMemo, On, false, Nothing},
    {Qt::Key_F6, Ctrl, Right::Six, KeyAction::CashPayout, On, true, Nothing},
    {Qt::Key_F8, Ctrl, Right::Thirteen, KeyAction::LineAttendant, On, true, Nothing},
    {Qt::Key_F12, Ctrl, Right::Seventeen, KeyAction::VoidReceipt, On, true, KeyAction::ResumeVoidedSale},
    {Qt::Key_F1, Any, NoRight, KeyAction::PanelF1, On, false, Nothing},
    {Qt::Key_F2, Any, NoRight, KeyAction::PanelF2, On, false, Nothing},
    {Qt::Key_F3, Any, NoRight, KeyAction::PanelF3, On, false, Nothing},
    {Qt::Key_F4, Any, NoRight, KeyAction::PanelF4, On, false, Nothing},
    {Qt::Key_F5, Any, NoRight, KeyAction::PanelF5, On, false, Nothing},
    {Qt::Key_F6, Any, NoRight, KeyAction::PanelF6, On, false, Nothing},
    {Qt::Key_F7, Any, NoRight, KeyAction::PanelF7, On, false, Nothing},
    {Qt::Key_F8, Any, NoRight, KeyAction::PanelF8, On, false, Nothing},
    {Qt::Key_F9, Any, NoRight, KeyAction::AccountPaymentKey, On, false, Nothing},
    {Qt::Key_F10, Ctrl, Right::Fifteen, KeyAction::ManualFuelSale, On, true, Nothing},
    {Qt::Key_F10, NotCtrl, NoRight, KeyAction::PanelF10, On, false, Nothing},
    {Qt::Key_F11, Any, NoRight, KeyAction::PanelF11, On, false, Nothing},
    {Qt::Key_F12, Any, Right::Seventeen, KeyAction::DeauthorisePump, Warn, false, Nothing},
    {Qt::Key_End, Any, NoRight, KeyAction::CancelSale, On, false, Nothing},
};

bool modifiersMatch(ModifierMatch match, Qt::KeyboardModifiers modifiers)
{
    // Other modifier bits, such as the keypad flag, are dropped before comparing. Ctrl+Shift+F10
    // is not exactly Ctrl, so it matches the NotCtrl row and opens PanelF10.
    const Qt::KeyboardModifiers shiftState = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool exactlyCtrl = shiftState == Qt::ControlModifier;
    switch (match) {
    case ModifierMatch::Any:
        return true;
    case ModifierMatch::ExactlyCtrl:
        return exactlyCtrl;
    case ModifierMatch::NotCtrl:
        return !exactlyCtrl;
    }
    return false;
}

}  // namespace

// The span points at the static array, so it stays valid and nothing is copied.
std::span<const KeyRow> mainScreenKeyMap() { return keyMapRows; }

std::optional<domain::staff::Right> panelRight(KeyAction panel)
{
    switch (panel) {
    case KeyAction::PanelF1:
        return Right::One;
    case KeyAction::PanelF2:
        return Right::Two;
    case KeyAction::PanelF3:
        return Right::Three;
    case KeyAction::PanelF4:
        return Right::Four;
    case KeyAction::PanelF6:
        return Right::Six;
    case KeyAction::AccountPaymentKey:
        return Right::Fourteen;
    case KeyAction::PanelF10:
        return Right::Fifteen;
    // No right is named here for PanelF5, PanelF7, PanelF8 and PanelF11. That does not mean none
    // is tested: the cashier desk checks its own for F8 and F11.
    default:
        return std::nullopt;
    }
}

bool dispatchKey(Qt::Key key, Qt::KeyboardModifiers modifiers, accounts::CashierSession& cashier,
                 KeyActions& actions)
{
    // Ctrl+F6 with Right::Six runs CashPayout and stops; without it the walk reaches the plain F6
    // row and runs PanelF6. Ctrl+Home runs AutoSaleMode, does not consume the key, and so runs
    // ClearDebugMemo too.
    for (const KeyRow& row : mainScreenKeyMap()) {
        if (row.key != key || !modifiersMatch(row.modifiers, modifiers))
            continue;
        const bool allowed = !row.right || cashier.holdsRight(*row.right);
        if (allowed)
            actions.run(row.action);
        else if (row.refusal == Refusal::Warn)
            actions.ShowNoRightsWarning();
        // Stands before the return, so a consumed Ctrl+F12 still resumes the sale. Without
        // Right::Seventeen it also runs, and the plain F12 row then shows the warning.
        if (row.always)
            actions.run(*row.always);
        if (allowed && row.consumes)
            return true;
    }
    // Actions may have run all the same; false says that no row consumed the key.
    return false;
}

}  // namespace qem::till::app
