/*
 * Holds the three menus as constant tables and decides what choosing an entry does, without
 * opening anything itself. Each chooser looks the number up in its menu, applies that menu's
 * special cases and returns a decision for the caller to act on. Only the main menu looks at
 * rights, and only it can change the session.
 */
#include "till/setup/menus.h"

#include <algorithm>

namespace qem::till::setup {

namespace {

using domain::staff::Right;

// Rights do not simply follow the entry numbers: Technical asks for Twelve but Reports for
// Fourteen. Support Info has no right, which is what makes chooseMainEntry answer Nothing for it.
constexpr MenuEntry MainEntries[] = {
    {Manager, "   &1 - Manager", Right::Seven},      {Sundries, "   &2 - Sundries", Right::Eight},
    {Fuel, "   &3 - Fuel", Right::Nine},             {Attendants, "   &4 - Attendants", Right::Ten},
    {Debtors, "   &5 - Debtors", Right::Eleven},     {Technical, "   &6 - Technical", Right::Twelve},
    {Reports, "&7 - Reports            ", Right::Fourteen}, {SupportInfo, "&8 - Support Info    ", std::nullopt},
};

// The empty rights are not read for this menu or the technical one; a right entered here would
// have no effect until their choosers test it.
constexpr MenuEntry ManagerEntries[] = {
    {SetFuelPrice, "   &1 - Set Fuel Price", std::nullopt},   {PresetFuelPrice, "   &2 - Pre-set Fuel Price", std::nullopt},
    {AutoSale, "   &3 - Set auto Sale", std::nullopt},        {PaymentTypes, "   &4 - Set Payment Type", std::nullopt},
    {CashFloat, "   &5 - Set Cash Float", std::nullopt},      {ReceiptMessage, "   &6 - Receipt Message", std::nullopt},
    {ShiftOptions, "   &7 - Set Shift options", std::nullopt}, {EndOfMonth, "   &8 - End of Month", std::nullopt},
};

constexpr MenuEntry TechnicalEntries[] = {
    {ExitToWindows, "   &1 - Exit to Windows", std::nullopt}, {RestartWindows, "   &2 - Restart Windows", std::nullopt},
    {DateAndTime, "   &3 - Date and Time", std::nullopt},     {BackupData, "   &4 - Backup Data", std::nullopt},
    {MechanicalTotals, "   &5 - Set Mec Totals", std::nullopt}, {DebugInfo, "&6 - Debug Info        ", std::nullopt},
    {ClearPump, "&7 - Clear Pump ", std::nullopt},
};

// The main menu's file names its entries Manager to Reports; Support Info keeps its own text.
const MenuLayout MainLayout{"Main System Menu", MainEntries, "MainMenu.Txt", 7};
// The last number is how many captions the file supplies, so it must not exceed the entries in the
// table.
const MenuLayout ManagerLayout{"Manager Menu", ManagerEntries, "Managers.Txt", 8};
const MenuLayout TechnicalLayout{"Technical", TechnicalEntries, "", 0};

// Finds an entry by its number, not its place, and gives null for a number the menu lacks. The
// pointer leads into the constant tables and stays valid.
const MenuEntry* entryOf(const MenuLayout& menu, int number)
{
    const auto found = std::ranges::find(menu.entries, number, &MenuEntry::number);
    return found == menu.entries.end() ? nullptr : &*found;
}

}  // namespace

const MenuLayout& mainMenu() { return MainLayout; }
const MenuLayout& managerMenu() { return ManagerLayout; }
const MenuLayout& technicalMenu() { return TechnicalLayout; }

EntryDecision chooseMainEntry(int entry, Choice how, accounts::CashierSession& session)
{
    const MenuEntry* chosen = entryOf(MainLayout, entry);
    // This test must come first, since the lines below read the right without checking that there
    // is one.
    if (!chosen || !chosen->right)
        return EntryDecision::Nothing;
    // The grant is written into the caller's session and outlasts this call. With rights not
    // enforced, pressing 7 without the right gives NoRights, a click gives Open, and pressing 7
    // after that opens too while the session keeps the right.
    if (entry == Reports && how == Choice::Click && !session.RightsEnforced)
        session.UserRights.set(*chosen->right, true);
    return session.UserRights.has(*chosen->right) ? EntryDecision::Open : EntryDecision::NoRights;
}

EntryDecision chooseManagerEntry(int entry, bool backOfficeRunsMonthEnd)
{
    // End of Month is withheld with Nothing, not NoRights, so no box about rights appears.
    if (!entryOf(ManagerLayout, entry) || (entry == EndOfMonth && backOfficeRunsMonthEnd))
        return EntryDecision::Nothing;
    return EntryDecision::Open;
}

EntryDecision chooseTechnicalEntry(int entry, Choice how)
{
    // With entry 6, its number key and OK both give Nothing; the other six entries open however
    // they are chosen.
    if (!entryOf(TechnicalLayout, entry) || (entry == DebugInfo && how != Choice::Click))
        return EntryDecision::Nothing;
    return EntryDecision::Open;
}

}  // namespace qem::till::setup
