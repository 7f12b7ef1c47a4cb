/*
 * Holds one constant table that ties the controls of the shift options window to their settings
 * keys, and the calls that read and write a row through the till settings file. A caller walks
 * shiftOptions(), looks at a row's kind, then uses the switch pair of calls for Switch rows and
 * the text pair for Text and GroupList rows. A row carries one key pointer and leaves the other
 * null, so the kind must be checked before the call. stockGroups() stands apart from the settings
 * and reads the codes for the group lists from a database table.
 */
#include "till/shift/cash/shiftoptions.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/core/tillsettingsfile.h"

namespace qem::till::shift::cash {

namespace {

using enum OptionGroup;
namespace k = settings::qempos;

// Leaves textKey null and def empty, so a row built here may go to readSwitch and writeSwitch but
// not to the text calls. The key is taken by reference and its address is kept, so it must be an
// object that lives as long as the table.
constexpr ShiftOption switchOption(std::string_view control, std::string_view caption, OptionGroup group,
                                   const settings::QemPosKey<bool>& key)
{
    return {control, caption, group, OptionKind::Switch, &key};
}

// The group is fixed to ShiftReport. That is why edCount, a text control of the Authorise group,
// is written out field by field in the table.
constexpr ShiftOption textOption(std::string_view control, std::string_view caption, OptionKind kind,
                                 const settings::QemPosKey<std::string>& key, std::string_view def)
{
    // The null switchKey makes section() and name() in ShiftOption fall through to the text key.
    return {control, caption, OptionGroup::ShiftReport, kind, nullptr, &key, def};
}

// Row order is what callers get from shiftOptions(), so moving a row moves its control. A new row
// needs exactly one key pointer, and it must match the kind. A text row also names its own
// default: edCount and cboClosingGroup repeat their key's default, while the two special groups
// give their own.
constexpr ShiftOption kShiftOptions[] = {
    switchOption("chkAutoAuth", "Set Auto Authorise", Authorise, k::Protocol::AutoAuth),
    switchOption("chkTagging", "Set tagging", Authorise, k::Main::Tagging),
    switchOption("chkPrePay", "Set Pre-Pay", Authorise, k::Protocol::PrePay),
    switchOption("chkPrintShift", "Print Shift at Shift End", Authorise, k::Main::PrintAtShift),
    {"edCount", "Error Count before showing Error", Authorise, OptionKind::Text, nullptr, &k::Main::ErrorCount,
     k::Main::ErrorCount.def},
    switchOption("chkLitersPerGrade", "Print Liters Per Grade", ShiftReport, k::Shift::LitersPerGrade),
    switchOption("chkLitersPerPump", "Print Liters Per Pump", ShiftReport, k::Shift::LitersPerPump),
    switchOption("chkAutoSale", "Print Autosales per shift", ShiftReport, k::Shift::AutoSales),
    switchOption("chkManualLiters", "Print Manual Totalisers", ShiftReport, k::Shift::ManualLiters),
    switchOption("chkTotalisers", "Print Electronic Totalisers", ShiftReport, k::Shift::Totalisers),
    switchOption("chkTankInventory", "Print Tank inventory", ShiftReport, k::Shift::TankSales),
    switchOption("chkSundryDetail", "Print Sundry Sales Detail", ShiftReport, k::Shift::SundryLong),
    switchOption("chkGroup1", "Print Special Group 1", ShiftReport, k::Main::EnableGS),
    // This window has always shown a missing special group as none.
    textOption("ComboBox1", "Special Group 1", OptionKind::GroupList, k::Main::SpecialGroup, ""),
    switchOption("chkGroup2", "Print Special Group 2", ShiftReport, k::Main::EnableGS1),
    textOption("ComboBox2", "Special Group 2", OptionKind::GroupList, k::Main::SpecialGroup1, ""),
    switchOption("chkSundrySalesShort", "Print Sundry Sales Short", ShiftReport, k::Shift::SundrySalesShort),
    switchOption("chkAttendant1", "Print Attendant Total Sales", ShiftReport, k::Shift::Attendants),
    switchOption("chkAttendant2", "Print Attendant Car Count", ShiftReport, k::Shift::Attendants1),
    switchOption("chkAttendant3", "Print Attendant Total Liters", ShiftReport, k::Shift::Attendants2),
    switchOption("chkCashPayout", "Print Cash Payouts", ShiftReport, k::Shift::CashPayouts),
    switchOption("cboDebtorTrans", "Print Debtor transactions", ShiftReport, k::Shift::DebtorTrans),
    switchOption("chkClosingStock", "Print Closing Stock", ShiftReport, k::Shift::ClosingStock),
    textOption("cboClosingGroup", "Closing Stock Group", OptionKind::GroupList, k::Shift::Group, k::Shift::Group.def),
    switchOption("chkTankGauge", "Print Electronic Tank Gauge Levels", ShiftReport, k::Shift::TankGauges),
    switchOption("chkComboSales", "Print Combo Item Sales", ShiftReport, k::Shift::ComboSales),
    switchOption("chkOils", "Print Oils Not Paid", ShiftReport, k::Shift::OilsNotPaid),
    switchOption("chkClock", "Print Attendant Clock-in", ShiftReport, k::Shift::ClockIn),
    switchOption("CheckBox1", "Print Detail Card Transactions", ShiftReport, k::Shift::CardSales),
    switchOption("CheckBox2", "Print Detail COD Account Transactions", ShiftReport, k::Shift::CCodSales),
};

}  // namespace

// The span views the constant table, which lives for the whole program, so callers may keep the
// span or references to its rows.
std::span<const ShiftOption> shiftOptions() { return kShiftOptions; }

// Dereferences switchKey without a test, so the row must be of kind Switch.
bool readSwitch(const ShiftOption& option) { return core::tillSettingsFile().read(*option.switchKey); }

// Passes the row's def to the read, so a missing key gives this window's default even where the
// key carries another. The row must be of kind Text or GroupList.
std::string readText(const ShiftOption& option) { return core::tillSettingsFile().read(*option.textKey, option.def); }

void writeSwitch(const ShiftOption& option, bool on) { core::tillSettingsFile().write(*option.switchKey, on); }

// Like readText, needs a row with a textKey. The text goes to the settings file as given, with no
// check here that an error count is a number or that a group code exists.
void writeText(const ShiftOption& option, std::string_view text)
{
    core::tillSettingsFile().write(*option.textKey, text);
}

// Reads the table afresh on a call, so a group added since the last call appears. An empty table
// gives an empty vector, and codes are neither sorted nor stripped of duplicates.
std::vector<std::string> stockGroups()
{
    db::Table groups("PermData", "StoGrp");
    groups.open();
    std::vector<std::string> codes;
    for (groups.first(); !groups.eof(); groups.next())
        codes.push_back(groups.fieldByName(field::StoGrp::Group).asString());
    groups.close();
    return codes;
}

}  // namespace qem::till::shift::cash
