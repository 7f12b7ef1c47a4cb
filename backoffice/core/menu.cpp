/*
 * Holds the main window's menus and pictures as one constant table and answers which entries a
 * session shows. Small builder functions fill a MenuEntry, and wrappers around them add a
 * visibility rule, a feature lock or a shortcut. The opener registry uses an entry's action to
 * find its window step and its feature to ask for the master password, so changing a row here
 * changes what runs and what is locked. The table is constexpr over string literals, so the
 * returned spans and views stay valid for the whole run.
 */
#include "backoffice/core/menu.h"

#include <array>

namespace qem::backoffice::core {

namespace {

// Menu captions, also used as the group of their entries, so an entry can be matched to its menu
// by comparing the two. The ampersand marks the access key: Setup answers to E, while Stock has S.
// Creditors and the satellite menu have none.
constexpr std::string_view kFile = "&File";
constexpr std::string_view kStock = "&Stock";
constexpr std::string_view kManagement = "&Management";
constexpr std::string_view kTanks = "&Tanks";
constexpr std::string_view kAttendants = "&Attendants";
constexpr std::string_view kDebtor = "&Debtor";
constexpr std::string_view kCreditors = "Creditors";
constexpr std::string_view kSetup = "S&etup";
constexpr std::string_view kShiftInformation = "S&hift Information";
constexpr std::string_view kSatellite = "Satelite Fc";
constexpr std::string_view kHelp = "&Help";

constexpr std::string_view kStockPictures = "STOCK";
constexpr std::string_view kDebtorPictures = "DEBTORS";
constexpr std::string_view kManagementPictures = "MANAGEMENT";
constexpr std::string_view kShiftPictures = "SHIFT CONTROLS";

// Names of the protected features. The menu entry and the picture for the same action use the same
// name, so one lock covers both.
constexpr std::string_view kOpeningBalancesLock = "editopeningbalanses";
constexpr std::string_view kFixStatementLock = "fleetmend";

// The values follow the field order of MenuEntry: place, group, caption, action, hint, shortcut,
// shown, feature. Hint and shortcut are both string views, so swapping them would still compile.
constexpr MenuEntry menu(std::string_view group, std::string_view caption, Action action,
                         std::string_view hint = {})
{
    return {Place::Menu, group, caption, action, hint, {}, Shown::Always, {}};
}

// Fixes group and visibility together, so a row made here cannot miss its condition.
constexpr MenuEntry satellite(std::string_view caption, Action action)
{
    return {Place::Menu, kSatellite, caption, action, {}, {}, Shown::SatelliteOnly, {}};
}

// Only the place differs from menu(); it is what lets a right click open the lock set-up when the
// entry has a feature.
constexpr MenuEntry picture(std::string_view group, std::string_view caption, Action action,
                            std::string_view hint = {})
{
    return {Place::Picture, group, caption, action, hint, {}, Shown::Always, {}};
}

// Takes the entry by value and returns the changed copy, so wrappers can be nested in a constant
// expression. An entry holds one visibility: around satellite() this would replace SatelliteOnly,
// not add to it.
constexpr MenuEntry notOnSlave(MenuEntry entry)
{
    entry.shown = Shown::NotOnSlave;
    return entry;
}

// Locks this entry, not its action: another entry with the same action but no feature would run
// without asking for the password.
constexpr MenuEntry locked(MenuEntry entry, std::string_view feature)
{
    entry.feature = feature;
    return entry;
}

constexpr MenuEntry withShortcut(MenuEntry entry, std::string_view shortcut)
{
    entry.shortcut = shortcut;
    return entry;
}

// The array's size is deduced, so adding a row needs no count, but rows of one group must stay
// together, in the sequence of kMenus and kPictureGroups. Rows sharing an action run the same
// opener: Printer Setup stands under both File and Setup. Visibility is per row: on a slave the
// Shift Recon picture is hidden while the menu's Recon Shift stays shown.
constexpr std::array kEntries{
    menu(kFile, "BackUp Procedures", Action::BackUp),
    menu(kFile, "&Printer Setup", Action::PrinterSetup),
    withShortcut(menu(kFile, "E&xit", Action::Exit), "Ctrl+X"),

    menu(kStock, "&Add / Edit Stock", Action::AddEditStock,
         "Used for setting up of all the PLU's to be used per specific warehouse"),
    menu(kStock, "Add / &Edit Groups", Action::AddEditGroups, "Used fo setting up of all the GROUPS that the stock is in"),
    menu(kStock, "Add / Edit Warehouse", Action::AddEditWarehouse,
         "Used for setting up of all the WAREHOUSES that the stock is in"),
    menu(kStock, "Add Stock &Purchase", Action::AddStockPurchase, "Used to add stock to the existing available stock."),
    menu(kStock, "Stock Loss", Action::StockLoss),
    menu(kStock, "Transfer Stock To Warehouse", Action::TransferStock),
    menu(kStock, "Copy Stock Items to Warehouse", Action::CopyStockItems),
    menu(kStock, "Copy New Stock Items", Action::CopyNewStockItems),
    menu(kStock, "View error.log", Action::ViewErrorLog),
    menu(kStock, "Print Labels", Action::PrintLabels),

    menu(kManagement, "&Day Levels", Action::DayLevels),
    menu(kManagement, "Stock Movement Report", Action::StockMovementReport),
    menu(kManagement, "&Stock Sales Per Group", Action::StockSalesPerGroup),
    menu(kManagement, "Sales By Time Breakdown", Action::SalesByTimeBreakdown),

    menu(kTanks, "&Update Tank Levels", Action::UpdateTankLevels),
    menu(kTanks, "&Add Fuel Drop", Action::AddFuelDrop),
    menu(kTanks, "Add Mechanical Totalisers", Action::AddMechanicalTotalisers),
    menu(kTanks, "Set Fuel Cost Prices", Action::SetFuelCostPrices),

    menu(kAttendants, "Add / &Edit Attendants", Action::AddEditAttendants),
    menu(kAttendants, "&Attendant Details", Action::AttendantDetails),
    menu(kAttendants, "&Print Attendants", Action::PrintAttendants),

    menu(kDebtor, "&Add / Edit Debtor", Action::AddEditDebtor),
    menu(kDebtor, "Add / &Edit Vehicle", Action::AddEditVehicle),
    menu(kDebtor, "Add / Edit Drivers", Action::AddEditDrivers),
    locked(menu(kDebtor, "Add / Edit Opening Balances", Action::OpeningBalances), kOpeningBalancesLock),
    menu(kDebtor, "&Invoice / Quotation ", Action::InvoiceQuotation),
    menu(kDebtor, "&Pay Debtor", Action::PayDebtor),
    menu(kDebtor, "Muliple Debtor Payments", Action::MultipleDebtorPayments),
    menu(kDebtor, "Credit/Debit Debtor", Action::CreditDebitDebtor),
    locked(menu(kDebtor, "Fix Vehicle Detail on Statement", Action::FixStatement), kFixStatementLock),

    menu(kCreditors, "Add Edit Creditors", Action::AddEditCreditors),

    menu(kSetup, "Unit Setup", Action::UnitSetup),
    menu(kSetup, "Company information", Action::CompanyInformation),
    menu(kSetup, "Printer Setup", Action::PrinterSetup),

    menu(kShiftInformation, "Recon Shift", Action::ReconShift),
    menu(kShiftInformation, "&Print FC Shift", Action::PrintFcShift),
    menu(kShiftInformation, "P&rint POS  Shift", Action::PrintPosShift),
    menu(kShiftInformation, "Shifts Imported Report", Action::ShiftsImportedReport),
    menu(kShiftInformation, "View Detail Transactions Per Shift", Action::ViewDetailTransactions),

    satellite("Import Satelite Shifts", Action::SatelliteImportShifts),
    satellite("Satelite FC Path", Action::SatelliteFcPath),
    satellite("Stock Maintenance", Action::SatelliteStockMaintenance),
    satellite("Add/Edit Debtor", Action::SatelliteAddEditDebtor),
    satellite("Copy Stock Items to Satelite", Action::SatelliteCopyStockItems),
    satellite("Stock Take Sheet", Action::SatelliteStockTakeSheet),
    satellite("Stock Take Adjustments", Action::SatelliteStockTakeAdjustments),
    satellite("Add/Edit Vechile", Action::SatelliteAddEditVehicle),
    satellite("Add/Edit Attendants", Action::SatelliteAddEditAttendants),
    satellite("Add Fuel Drop", Action::SatelliteAddFuelDrop),
    satellite("Transfer Stock to Satelite", Action::SatelliteTransferStock),

    menu(kHelp, "&Help", Action::Help),
    menu(kHelp, "&About", Action::About),
    menu(kHelp, "Upgrade", Action::Upgrade),

    picture(kStockPictures, "Add Stock", Action::AddEditStock, "Add - Edit Stock Items"),
    picture(kStockPictures, "Add Groups", Action::AddEditGroups, "Add - Edit Groups"),
    picture(kStockPictures, "Purchases", Action::AddStockPurchase, "Add Stock Purchases"),
    picture(kStockPictures, "Stock Loss", Action::StockLoss, "Capture Stock Losses"),
    picture(kStockPictures, "Stock Take", Action::StockTake),
    picture(kStockPictures, "Stock Journal", Action::OpeningStockPerGroup, "Capture Opening Quantity"),
    picture(kStockPictures, "Combo's", Action::Combos),
    picture(kStockPictures, "Reports", Action::MainStockReports),

    picture(kDebtorPictures, "Add Debtor", Action::AddEditDebtor),
    picture(kDebtorPictures, "Add Vehicle", Action::AddEditVehicle),
    locked(picture(kDebtorPictures, "Open Balances", Action::OpeningBalances), kOpeningBalancesLock),
    picture(kDebtorPictures, "Debit-Credit", Action::CreditDebitDebtor),
    picture(kDebtorPictures, "Payment", Action::PayDebtor),
    locked(picture(kDebtorPictures, "Fix Statement", Action::FixStatement), kFixStatementLock),
    picture(kDebtorPictures, "Add COD\nAccount", Action::CodAccounts),
    picture(kDebtorPictures, "COD Account\nPayment", Action::CodPayments),
    picture(kDebtorPictures, "COD Account\nDebit/Credit", Action::CodDebitCredit),
    picture(kDebtorPictures, "Reports", Action::MainDebtorReport),

    notOnSlave(picture(kManagementPictures, "Close Period", Action::ClosePeriod)),
    picture(kManagementPictures, "Reprint \nDocuments", Action::ReprintDocuments),
    picture(kManagementPictures, "Reports", Action::MainManagersReports),

    notOnSlave(picture(kShiftPictures, "Import Shifts", Action::ImportShifts)),
    notOnSlave(picture(kShiftPictures, "Shift Recon", Action::ReconShift)),
    picture(kShiftPictures, "View Import\nReport", Action::ShiftsImportedReport),
    picture(kShiftPictures, "Reprint Shift\nRecon", Action::ReprintShiftRecon),
    picture(kShiftPictures, "Print Fc Shift", Action::PrintFcShift),
    picture(kShiftPictures, "Print Pos Shift", Action::PrintPosShift),
};

// Has to name each group the menu rows use, in the table's order. The satellite caption is listed
// even when its entries are hidden.
constexpr std::array kMenus{kFile,      kStock, kManagement,       kTanks,     kAttendants, kDebtor,
                            kCreditors, kSetup, kShiftInformation, kSatellite, kHelp};

constexpr std::array kPictureGroups{kStockPictures, kDebtorPictures, kManagementPictures, kShiftPictures};

}  // namespace

std::span<const MenuEntry> MainWindowEntries()
{
    return kEntries;
}

std::span<const std::string_view> MenuCaptions()
{
    return kMenus;
}

std::span<const std::string_view> PictureGroups()
{
    return kPictureGroups;
}

// Reads the session on each call, so a changed flag counts at the next query. SatelliteOnly looks
// at SatelliteEnabled alone, whether or not the seat is a slave.
bool IsShown(const MenuEntry& entry, const BackOfficeSession& session)
{
    switch (entry.shown) {
    case Shown::Always:
        return true;
    case Shown::NotOnSlave:
        return !session.SlaveBackOffice;
    case Shown::SatelliteOnly:
        return session.SatelliteEnabled;
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // when a new Shown value is not handled.
    return true;
}

std::string_view LongHint(std::string_view hint)
{
    // Cuts at the first bar: "Stock|Add stock" has it at 5 and gives "Add stock", "a|b|c" gives
    // "b|c", and a bar at the end gives an empty view. The result points into the caller's text,
    // which must outlive it.
    const auto bar = hint.find('|');
    return bar == std::string_view::npos ? hint : hint.substr(bar + 1);
}

}  // namespace qem::backoffice::core
