/*
 * Copies the till's settings file into one TillSettings struct, key by key, and builds the stock
 * table's name from a warehouse suffix. Most fields take the value of one key; a few are derived
 * from fields read earlier in the same function, so the order of those lines matters. Two keys are
 * also written back, which makes loading a change to the file as well as a read. StockTableSuffix
 * and NetFileDirPrefix are not filled here and keep what the caller had in them.
 */
#include "till/core/settings/tillsettings.h"

namespace qem::till::core::settings {

// Assigns straight into s, so an exception partway leaves the fields above it loaded and those
// below it at their earlier values. Numbers are stored as read, without a range check here.
void loadTillSettings(qem::settings::QemPosIniFile& file, TillSettings& s)
{
    namespace k = ::qem::settings::qempos;
    s.WindowsKeys = file.read(k::Startup::WindowsKeys);
    s.DebugEnable = file.read(k::Debug::Enable);
    s.DebugMpiMain = file.read(k::Debug::MPIMAIN);
    s.CheckAttFile = file.read(k::Main::CheckAtt);
    file.write(k::Main::CheckAtt, s.CheckAttFile);
    // Replaces the default of true, which holds until this line has run.
    s.LockCleanupEnabled = file.read(k::Startup::Lck_Net);
    s.DebugMpi = file.read(k::Debug::MPI);
    s.BranchCode = file.read(k::Ulmaq::BranchCode);
    s.UlmaqMode = file.read(k::Main::Ulmaq);
    s.VTotesEnabled = file.read(k::VTotes::Enable);
    file.write(k::VTotes::Enable, s.VTotesEnabled);
    s.DebugAgwSpdSale = file.read(k::Debug::AGWSPDSale);
    s.DebugAgwSpdStatus = file.read(k::Debug::AGWSPDStatus);
    s.DebugWayneDirectSale = file.read(k::Debug::WayneDirectSale);
    s.DebugTokheim1 = file.read(k::Debug::Tokheim1);
    s.DebugTokheim2 = file.read(k::Debug::Tokheim2);
    s.DebugTokheim3 = file.read(k::Debug::Tokheim3);
    s.DebugTokheim4 = file.read(k::Debug::Tokheim4);
    s.ProtocolCommsError = file.read(k::Protocol::CommsError);
    s.DebugPumpNumTag = file.read(k::Debug::PumpNumTag);
    s.DebugWayneM70 = file.read(k::Debug::Waynem70);
    s.DebugGilIgCrc = file.read(k::Debug::GilIgCrc);
    s.DebugAgwIgCrc = file.read(k::Debug::AGWIgCrc);
    s.QtyColumnVisible = file.read(k::Main::Qty);
    s.ClockInEnabled = file.read(k::AttClock::EnabledAC);
    s.CashDrawerLimitText = file.read(k::Main::CashDrawerLimit);
    s.TankGaugeEnabled = file.read(k::TankGauge::Enabled);
    s.TillId = file.read(k::Main::TillNumber);
    // Must be read before TaggingEnabled below: with Debtor Tagging off and this on, tagging is
    // still enabled.
    s.DepoTagging = file.read(k::Depo::Tagging);
    s.DebtorCardsEnabled = file.read(k::Main::DebtorsCards);
    s.DepoFirstTagEnable = file.read(k::Depo::FirstTagEnable);
    s.DepoSecondTagEnable = file.read(k::Depo::SecondTagEnable);
    s.DepoThirdTagEnable = file.read(k::Depo::ThirdTagEnable);
    s.MulipalPumpPosEnabled = file.read(k::Main::MulipalPumpPOS);
    s.LanguageName = file.read(k::Main::Language);
    s.ReceiptMessage = file.read(k::Receipt::Message);
    s.PumpCount = file.read(k::Main::PumpNumber);
    s.CompanyVatRate = file.read(k::Company::VATRate);
    s.SaleStackLimit = file.read(k::Main::SaleStack);
    s.TankCount = file.read(k::Main::TankNumber);
    s.CurrentShift = file.read(k::Main::ShiftNumber);
    // Both start from a single read, so they agree after loading.
    s.ShiftCounter = s.CurrentShift;
    s.ShiftNumberText = file.text(k::Main::ShiftNumber);
    s.MaxDelGradesEnabled = file.read(k::Main::MaxDelGrades);
    s.PasswordRequired = file.read(k::Main::Password);
    s.LockEndEnabled = file.read(k::Main::LockEnd);
    s.LockPassword = file.read(k::Main::LockPass);
    // A site that tags only in depot mode still tags.
    s.TaggingEnabled = file.read(k::Debtor::Tagging) || s.DepoTagging;
    s.CashierAuthRequired = file.read(k::Debtor::CashierAuth);
    // Has no key of its own; it follows PasswordRequired, which must already be loaded.
    s.RightsEnforced = s.PasswordRequired;
    s.Sound = file.read(k::Main::Sound);
    s.SoundNT = file.read(k::Main::SoundNT);
    s.SoundCardEnabled = file.read(k::Main::SoundCard);
    s.SmartCards = file.read(k::Added::SmartCards);
    s.MivoLog = file.read(k::Added::MivoLog);
    s.Tankora = file.read(k::Added::Tankora);
    s.AutoSaleActive = file.read(k::Main::AutoActive);
    s.PrintAutoSales = file.read(k::Main::PrintAuto);
    s.WarehouseName = file.read(k::Main::Warehouse);
}

// The suffix is copied into a string because a string_view cannot be appended with + before C++26.
// "02" gives "Stock02"; an empty suffix gives "Stock".
std::string stockTableName(std::string_view stockTableSuffix) { return "Stock" + std::string(stockTableSuffix); }

}  // namespace qem::till::core::settings
