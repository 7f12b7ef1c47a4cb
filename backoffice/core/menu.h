#pragma once
// Every entry of the main window that a person can reach: the main menu and the picture panel,
// one table. Each entry names the action it runs; a picture that runs a menu entry names that
// entry's action, so both do exactly the same.

#include "backoffice/core/session.h"

#include <span>
#include <string_view>

namespace qem::backoffice::core {

enum class Action {
    // File
    BackUp,
    PrinterSetup,
    Exit,
    // Stock
    AddEditStock,
    AddEditGroups,
    AddEditWarehouse,
    AddStockPurchase,
    StockLoss,
    TransferStock,
    CopyStockItems,
    CopyNewStockItems,
    ViewErrorLog,
    PrintLabels,
    // Management
    DayLevels,
    StockMovementReport,
    StockSalesPerGroup,
    SalesByTimeBreakdown,
    // Tanks
    UpdateTankLevels,
    AddFuelDrop,
    AddMechanicalTotalisers,
    SetFuelCostPrices,
    // Attendants
    AddEditAttendants,
    AttendantDetails,
    PrintAttendants,
    // Debtor
    AddEditDebtor,
    AddEditVehicle,
    AddEditDrivers,
    OpeningBalances,
    InvoiceQuotation,
    PayDebtor,
    MultipleDebtorPayments,
    CreditDebitDebtor,
    FixStatement,
    // Creditors
    AddEditCreditors,
    // Setup
    UnitSetup,
    CompanyInformation,
    // Shift information
    ReconShift,
    PrintFcShift,
    PrintPosShift,
    ShiftsImportedReport,
    ViewDetailTransactions,
    // Second forecourt site
    SatelliteImportShifts,
    SatelliteFcPath,
    SatelliteStockMaintenance,
    SatelliteAddEditDebtor,
    SatelliteCopyStockItems,
    SatelliteStockTakeSheet,
    SatelliteStockTakeAdjustments,
    SatelliteAddEditVehicle,
    SatelliteAddEditAttendants,
    SatelliteAddFuelDrop,
    SatelliteTransferStock,
    // Help
    Help,
    About,
    Upgrade,
    // Reached only from the picture panel
    StockTake,
    OpeningStockPerGroup,
    Combos,
    MainStockReports,
    CodAccounts,
    CodPayments,
    CodDebitCredit,
    MainDebtorReport,
    ClosePeriod,
    ReprintDocuments,
    MainManagersReports,
    ImportShifts,
    ReprintShiftRecon,
};

inline constexpr int kActionCount = static_cast<int>(Action::ReprintShiftRecon) + 1;

enum class Place { Menu, Picture };

// Who sees an entry.
enum class Shown {
    Always,
    NotOnSlave,      // a second seat hides the picture and its caption
    SatelliteOnly,   // the second site's menu, shown only when it is enabled
};

struct MenuEntry {
    Place place = Place::Menu;
    // The menu's caption ("&File") or the picture group's ("STOCK").
    std::string_view group;
    // As the entry shows it, access-key marks included; a picture's two caption lines are
    // separated by "\n".
    std::string_view caption;
    Action action = Action::Exit;
    std::string_view hint;
    std::string_view shortcut;  // "Ctrl+X", or empty
    Shown shown = Shown::Always;
    // The master-password feature in front of the entry, or empty; a right click on a picture
    // with a feature opens that feature's lock set-up.
    std::string_view feature;
};

// Menus and their entries in the order of the menu bar, then the pictures group by group.
std::span<const MenuEntry> MainWindowEntries();

// The menu captions and the picture group captions, in order.
std::span<const std::string_view> MenuCaptions();
std::span<const std::string_view> PictureGroups();

bool IsShown(const MenuEntry& entry, const BackOfficeSession& session);

// The long part of a hint: the text after the separator bar, or the whole hint without one.
std::string_view LongHint(std::string_view hint);

}  // namespace qem::backoffice::core
