#include "till/core/settings/tillsettings.h"

namespace qem {

void loadTillSettings(IniFile& file, TillSettings& s)
{
    // Each key's default is the member's initial value, so the two cannot drift apart.
    const TillSettings d;
    const auto flag = [&](const char* section, const char* key, bool def) { return file.readBool(section, key, def); };
    const auto number = [&](const char* section, const char* key, int def) { return file.readInteger(section, key, def); };
    const auto text = [&](const char* section, const char* key, const std::string& def) {
        return file.readString(section, key, def);
    };

    s.WindowsKeys = flag("Startup", "WindowsKeys", d.WindowsKeys);
    s.DebugEnable = flag("Debug", "Enable", d.DebugEnable);
    s.DebugMpiMain = flag("Debug", "MPIMAIN", d.DebugMpiMain);
    s.CheckAttFile = flag("Main", "CheckAtt", d.CheckAttFile);
    file.writeBool("Main", "CheckAtt", s.CheckAttFile);
    s.LockCleanupEnabled = flag("StartUp", "Lck_Net", d.LockCleanupEnabled);
    s.DebugMpi = flag("Debug", "MPI", d.DebugMpi);
    s.GilWaitLoops1 = number("Debug", "Sleep1", d.GilWaitLoops1);
    s.GilWaitLoops2 = number("Debug", "Sleep2", d.GilWaitLoops2);
    s.BranchCode = text("Ulmaq", "BranchCode", d.BranchCode);
    s.UlmaqMode = flag("Main", "Ulmaq", d.UlmaqMode);
    s.VTotesEnabled = flag("VTotes", "Enable", d.VTotesEnabled);
    file.writeBool("VTotes", "Enable", s.VTotesEnabled);
    s.DebugAgwSpdSale = flag("Debug", "AGWSPDSale", d.DebugAgwSpdSale);
    s.DebugAgwSpdStatus = flag("Debug", "AGWSPDStatus", d.DebugAgwSpdStatus);
    s.DebugWayneDirectSale = flag("Debug", "WayneDirectSale", d.DebugWayneDirectSale);
    s.DebugTokheim1 = flag("Debug", "Tokheim1", d.DebugTokheim1);
    s.DebugTokheim2 = flag("Debug", "Tokheim2", d.DebugTokheim2);
    s.DebugTokheim3 = flag("Debug", "Tokheim3", d.DebugTokheim3);
    s.DebugTokheim4 = flag("Debug", "Tokheim4", d.DebugTokheim4);
    s.ProtocolCommsError = flag("Protocol", "CommsError", d.ProtocolCommsError);
    s.DebugPumpNumTag = number("Debug", "PumpNumTag", d.DebugPumpNumTag);
    s.DebugWayneM70 = flag("Debug", "Waynem70", d.DebugWayneM70);
    s.DebugGilTok = flag("Debug", "GilTok", d.DebugGilTok);
    s.DebugGilIgCrc = flag("Debug", "GilIgCrc", d.DebugGilIgCrc);
    s.DebugAgwIgCrc = flag("Debug", "AGWIgCrc", d.DebugAgwIgCrc);
    s.QtyColumnVisible = flag("Main", "Qty", d.QtyColumnVisible);
    s.ClockInEnabled = flag("AttClock", "EnabledAC", d.ClockInEnabled);
    s.CashDrawerLimitText = text("Main", "CashDrawerLimit", d.CashDrawerLimitText);
    s.TankGaugeEnabled = flag("TankGauge", "Enabled", d.TankGaugeEnabled);
    s.TillId = text("Main", "TillNumber", d.TillId);
    s.DepoTagging = flag("Depo", "Tagging", d.DepoTagging);
    s.DebtorCardsEnabled = flag("Main", "DebtorsCards", d.DebtorCardsEnabled);
    s.DepoFirstTagEnable = flag("Depo", "FirstTagEnable", d.DepoFirstTagEnable);
    s.DepoSecondTagEnable = flag("Depo", "SecondTagEnable", d.DepoSecondTagEnable);
    s.DepoThirdTagEnable = flag("Depo", "ThirdTagEnable", d.DepoThirdTagEnable);
    s.MulipalPumpPosEnabled = flag("Main", "MulipalPumpPOS", d.MulipalPumpPosEnabled);
    s.LanguageName = text("Main", "Language", d.LanguageName);
    s.ReceiptMessage = text("Receipt", "Message", d.ReceiptMessage);
    s.PumpCount = number("Main", "PumpNumber", d.PumpCount);
    s.CompanyVatRate = file.readFloat("Company", "VATRate", d.CompanyVatRate);
    s.SaleStackLimit = number("Main", "SaleStack", d.SaleStackLimit);
    s.TankCount = number("Main", "TankNumber", d.TankCount);
    s.CurrentShift = number("Main", "ShiftNumber", d.CurrentShift);
    s.ShiftCounter = s.CurrentShift;
    s.ShiftNumberText = text("Main", "ShiftNumber", d.ShiftNumberText);
    s.MaxDelGradesEnabled = flag("Main", "MaxDelGrades", d.MaxDelGradesEnabled);
    s.PasswordRequired = flag("Main", "Password", d.PasswordRequired);
    s.LockEndEnabled = flag("Main", "LockEnd", d.LockEndEnabled);
    s.LockPassword = text("Main", "LockPass", d.LockPassword);
    // A site that tags only in depot mode still tags.
    s.TaggingEnabled = flag("Debtor", "Tagging", false) || s.DepoTagging;
    s.CashierAuthRequired = flag("Debtor", "CashierAuth", d.CashierAuthRequired);
    s.RightsEnforced = s.PasswordRequired;
    s.Sound = flag("Main", "Sound", d.Sound);
    s.SoundNT = flag("Main", "SoundNT", d.SoundNT);
    s.SoundCardEnabled = flag("Main", "SoundCard", d.SoundCardEnabled);
    s.SmartCards = flag("Added", "SmartCards", d.SmartCards);
    s.MivoLog = flag("Added", "MivoLog", d.MivoLog);
    s.Tankora = flag("Added", "Tankora", d.Tankora);
    s.AutoSaleActive = flag("Main", "AutoActive", d.AutoSaleActive);
    s.PrintAutoSales = flag("Main", "PrintAuto", d.PrintAutoSales);
    s.WarehouseName = text("Main", "Warehouse", d.WarehouseName);
}

}  // namespace qem
