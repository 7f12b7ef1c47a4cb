#pragma once
// The till's settings as the main screen reads them once at its creation. Every part of the till
// reads them from here by the names it has always used; the defaults are the catalogue's.

#include "common/settings/qemposini.h"

#include <string>
#include <string_view>

namespace qem::till::core::settings {

struct TillSettings {
    // [Startup] WindowsKeys: the system keys are locked while the till runs.
    bool WindowsKeys = false;
    // [Debug] Enable: the debug memo is shown.
    bool DebugEnable = false;
    bool DebugMpiMain = false;
    bool CheckAttFile = false;
    // True before the settings are read, so the clean-up after the splash's tables runs.
    bool LockCleanupEnabled = true;
    bool DebugMpi = false;
    // [Ulmaq] BranchCode, for ReceiptData.BranchCode.
    std::string BranchCode;
    bool UlmaqMode = false;
    bool VTotesEnabled = qem::settings::qempos::VTotes::Enable.def;
    bool DebugAgwSpdSale = false;
    bool DebugAgwSpdStatus = false;
    bool DebugWayneDirectSale = false;
    bool DebugTokheim1 = false;
    bool DebugTokheim2 = false;
    bool DebugTokheim3 = false;
    bool DebugTokheim4 = false;
    bool ProtocolCommsError = false;
    int DebugPumpNumTag = qem::settings::qempos::Debug::PumpNumTag.def;
    bool DebugWayneM70 = false;
    bool DebugGilIgCrc = false;
    bool DebugAgwIgCrc = qem::settings::qempos::Debug::AGWIgCrc.def;
    // [Main] Qty: when false the sale grid's "On Hand" column is hidden.
    bool QtyColumnVisible = qem::settings::qempos::Main::Qty.def;
    bool ClockInEnabled = false;
    std::string CashDrawerLimitText{qem::settings::qempos::Main::CashDrawerLimit.def};
    bool TankGaugeEnabled = false;
    std::string TillId;
    bool DepoTagging = false;
    bool DebtorCardsEnabled = false;
    bool DepoFirstTagEnable = false;
    bool DepoSecondTagEnable = false;
    bool DepoThirdTagEnable = false;
    bool MulipalPumpPosEnabled = false;
    std::string LanguageName;
    std::string ReceiptMessage;
    int PumpCount = qem::settings::qempos::Main::PumpNumber.def;
    double CompanyVatRate = qem::settings::qempos::Company::VATRate.def;
    int SaleStackLimit = qem::settings::qempos::Main::SaleStack.def;
    int TankCount = qem::settings::qempos::Main::TankNumber.def;
    int CurrentShift = qem::settings::qempos::Main::ShiftNumber.def;
    int ShiftCounter = qem::settings::qempos::Main::ShiftNumber.def;
    // [Main] ShiftNumber as written, for the shift label; empty when the key is missing.
    std::string ShiftNumberText;
    bool MaxDelGradesEnabled = qem::settings::qempos::Main::MaxDelGrades.def;
    bool PasswordRequired = false;
    bool RightsEnforced = false;
    bool LockEndEnabled = false;
    std::string LockPassword;
    bool TaggingEnabled = false;
    bool CashierAuthRequired = false;
    // Switches of the companion programs the main screen starts.
    bool Sound = false;
    bool SoundNT = false;
    bool SoundCardEnabled = false;
    bool SmartCards = false;
    bool MivoLog = false;
    bool Tankora = false;
    bool AutoSaleActive = false;
    bool PrintAutoSales = false;
    // [Main] Warehouse; the main screen turns it into StockTableSuffix through the warehouse table.
    std::string WarehouseName{qem::settings::qempos::Main::Warehouse.def};
    std::string StockTableSuffix;
    // The table engine's network file directory ("C:\"), where the lock clean-up looks.
    std::string NetFileDirPrefix;
};

// The till's stock table: "Stock" followed by its warehouse's suffix (StockTableSuffix).
std::string stockTableName(std::string_view stockTableSuffix);

// Reads every setting above from the till's settings file (C:\QemPos\QemPos.Ini) into
// `settings`, and writes back the keys that must stay in the file with the value read.
// Throws IniError when the file cannot be read or written.
void loadTillSettings(qem::settings::QemPosIniFile& file, TillSettings& settings);

}  // namespace qem::till::core::settings
