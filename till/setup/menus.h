#pragma once
// The till's keyboard menus: the main menu behind F7's supervisor check, the manager menu behind
// its first entry and the technical menu behind its sixth. Each entry has its number, its built-in
// caption and the right it asks for; the rules below decide what a choice of an entry does.

#include "domain/staff/rights.h"
#include "till/accounts/cashiersession.h"

#include <optional>
#include <span>
#include <string_view>

namespace qem::till::setup {

struct MenuEntry {
    int number;
    std::string_view caption;
    std::optional<domain::staff::Right> right;
};

struct MenuLayout {
    std::string_view title;
    std::span<const MenuEntry> entries;
    // The caption file: line 1 the title, the entries' captions from line 2 in entry order, then
    // the Cancel button. Empty for a menu that has none.
    std::string_view captionFile;
    int captionedEntries = 0;  // entries named by the file, from the first
};

const MenuLayout& mainMenu();       // TfrmNewMan
const MenuLayout& managerMenu();    // TfrmManMenu
const MenuLayout& technicalMenu();  // TfrmTechnical

// How an entry was chosen: its number key, a click on it, or OK while it is highlighted.
enum class Choice { Key, Click, Ok };

enum class EntryDecision {
    Open,      // the entry's window or work runs
    NoRights,  // the no-rights box
    Nothing,
};

// The main menu: an entry opens when the cashier holds its right (right 7 and the others as the
// supervisor check loaded them). Entry 8 does nothing. Reports grants itself its right first when
// rights are not enforced, but only when its entry is clicked.
EntryDecision chooseMainEntry(int entry, Choice how, accounts::CashierSession& session);

// The manager menu: no rights; the till's end of month (entry 8) is nothing while the site's back
// office runs the month end ([Main] QemBack).
EntryDecision chooseManagerEntry(int entry, bool backOfficeRunsMonthEnd);

// The technical menu: the debug window (entry 6) opens on a click only.
EntryDecision chooseTechnicalEntry(int entry, Choice how);

// Entries of the three menus by name, for the code that acts on them.
enum MainMenuEntry { Manager = 1, Sundries, Fuel, Attendants, Debtors, Technical, Reports, SupportInfo };
enum ManagerMenuEntry { SetFuelPrice = 1, PresetFuelPrice, AutoSale, PaymentTypes, CashFloat, ReceiptMessage,
                        ShiftOptions, EndOfMonth };
enum TechnicalMenuEntry { ExitToWindows = 1, RestartWindows, DateAndTime, BackupData, MechanicalTotals, DebugInfo,
                          ClearPump };

}  // namespace qem::till::setup
