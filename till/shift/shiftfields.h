/*
 * Gives the shift close its table, field and settings names as constants, grouped in one namespace
 * per table or settings file. Names that exist once per hose come from small functions, which hand
 * their stem to ofHose. Identifiers such as Table, Number and TotalLit recur in several groups
 * with a value or form of their own, so callers need to qualify them with the group. Nothing here
 * opens a table or checks that a name exists in it.
 */
#pragma once
// The tables, fields and settings keys the shift close reads and writes, each spelt once here.
// Fields of hose h (1 to 4) are built from their stem.

#include <string>
#include <string_view>

namespace qem::shift::names {

// Appends the hose number in decimal: stem "MTote" and hose 2 give "MTote2". The number is not
// checked, so 0 would give "MTote0". The result is a new string, unlike the constants, which view
// literals that live as long as the program; a string_view made from the returned temporary
// dangles once the statement ends.
inline std::string ofHose(std::string_view stem, int hose) { return std::string(stem) + std::to_string(hose); }

inline constexpr std::string_view TempData = "TempData";
inline constexpr std::string_view ConfigData = "ConfigData";
inline constexpr std::string_view PermData = "PermData";

namespace grade {
inline constexpr std::string_view Table = "Grade";
inline constexpr std::string_view GradeName = "GradeName";
inline constexpr std::string_view Price1 = "Price1";
inline constexpr std::string_view TotalCurr = "TotalCurr";
inline constexpr std::string_view TotalLit = "TotalLit";
}  // namespace grade

namespace pumpconf {
inline constexpr std::string_view Table = "PumpConf";
inline constexpr std::string_view Number = "Number";
inline constexpr std::string_view NumberHose = "NumberHose";
// A function here, while grade::TotalCurr is a plain constant: the name in that group carries no
// hose number, and this one runs from TotalCurr1 to TotalCurr4.
inline std::string TotalCurr(int hose) { return ofHose("TotalCurr", hose); }
inline std::string TotalLit(int hose) { return ofHose("TotalLit", hose); }
inline std::string ATotalCurr(int hose) { return ofHose("ATotalCurr", hose); }
inline std::string ATotalLit(int hose) { return ofHose("ATotalLit", hose); }
}  // namespace pumpconf

namespace totalise {
inline constexpr std::string_view Table = "Totalise";
inline constexpr std::string_view NumberHose = "NumberHose";  // the pump number
inline std::string MTote(int hose) { return ofHose("MTote", hose); }
inline std::string OpMTote(int hose) { return ofHose("OpMTote", hose); }
inline std::string AddEToteL(int hose) { return ofHose("AddEToteL", hose); }
inline std::string AddEToteC(int hose) { return ofHose("AddEToteC", hose); }
inline std::string CloseEToteL(int hose) { return ofHose("CloseEToteL", hose); }
inline std::string CloseEToteC(int hose) { return ofHose("CloseEToteC", hose); }
inline std::string FileHose(int hose) { return ofHose("FileHose", hose); }
}  // namespace totalise

namespace tankconf {
inline constexpr std::string_view Table = "TankConf";
inline constexpr std::string_view Number = "Number";
inline constexpr std::string_view Level = "Level";
inline constexpr std::string_view OpLevel = "OpLevel";
inline constexpr std::string_view FuelDrops = "FuelDrops";
}  // namespace tankconf

namespace salemast {
inline constexpr std::string_view Table = "SaleMast";
inline constexpr std::string_view Pump = "Pump";
inline constexpr std::string_view Hose = "Hose";
inline constexpr std::string_view Quantity = "Quantity";
// Spelt with one r, unlike TotalCurr in the grade and pumpconf groups, so the two are not
// interchangeable.
inline constexpr std::string_view TotalCur = "TotalCur";
inline constexpr std::string_view FuelSale = "FuelSale";
}  // namespace salemast

namespace login {
inline constexpr std::string_view Table = "Login";
// Same text as the LoggedIn constant below, but a separate constant, so one can change without the
// other.
inline constexpr std::string_view LoggedInIndex = "LoggedIn";
inline constexpr std::string_view Username = "Username";
inline constexpr std::string_view InDate = "InDate";
inline constexpr std::string_view InTime = "InTime";
inline constexpr std::string_view OutDate = "OutDate";
inline constexpr std::string_view OutTime = "OutTime";
inline constexpr std::string_view LoggedIn = "LoggedIn";
}  // namespace login

namespace paytype {
inline constexpr std::string_view Table = "PayType";
inline constexpr std::string_view Number = "Number";
inline constexpr std::string_view Description = "Description";
inline constexpr std::string_view CDrop = "CDrop";
inline constexpr std::string_view CardType = "CardType";
}  // namespace paytype

namespace company {
inline constexpr std::string_view Table = "Company";
inline constexpr std::string_view Period = "Period";
}  // namespace company

// QemPos.Ini.
namespace keys {
inline constexpr std::string_view Main = "Main";
inline constexpr std::string_view Shift = "Shift";
inline constexpr std::string_view Company = "Company";
inline constexpr std::string_view Printers = "Printers";
inline constexpr std::string_view TillNumber = "TillNumber";
// Same text as keys::Company above; changing one leaves the other as it is.
inline constexpr std::string_view CompanyName = "Company";
inline constexpr std::string_view Password = "Password";
inline constexpr std::string_view PrintAtShift = "PrintAtShift";
inline constexpr std::string_view ShiftNumber = "Shiftnumber";
// Belongs under Printers, as [Printers] Shift, and shares its text with keys::Shift above.
inline constexpr std::string_view ShiftPrinter = "Shift";
inline constexpr std::string_view ShiftFeeds = "Line3";
}  // namespace keys

// The tank gauge's readings (QemGaugeWatch.Ini, in the Windows folder).
namespace gauge {
inline constexpr std::string_view File = "QemGaugeWatch.ini";
// Tank 3 gives "Tank3", without padding or a range check.
inline std::string TankSection(int tank) { return "Tank" + std::to_string(tank); }
inline constexpr std::string_view Gross = "Gross";
// The underscore is part of the key's text though the identifier drops it, as in Water_Vol below.
inline constexpr std::string_view GrossMm = "Gross_mm";
inline constexpr std::string_view Net = "Net";
inline constexpr std::string_view WaterVol = "Water_Vol";
}  // namespace gauge

}  // namespace qem::shift::names
