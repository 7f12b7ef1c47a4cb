/*
 * Two fixed tables describe the debug window, and one load and two store functions move a switch's
 * value between its control and the settings file. The type held in a switch's key picks the path:
 * a flag is handled as ticked or not, a number is converted to and from text, and a text passes
 * through as it is. Each load or store gets the settings file afresh, so no value is kept here
 * between calls.
 */
#include "till/setup/debugswitches.h"

#include "platform/text/convert.h"
#include "till/core/tillsettingsfile.h"

namespace qem::till::setup {

namespace {

namespace debug = settings::qempos::Debug;
namespace protocol = settings::qempos::Protocol;

// Both tables below use these constants, so a switch's group has exactly the text of one group's
// caption.
constexpr std::string_view MainGroup = "Main Settings";
constexpr std::string_view TokheimGroup = "Tokheim Debug Info";
constexpr std::string_view TaggingGroup = "Gilbarco External Tagging Settings";
constexpr std::string_view WayneGroup = "Wayne Debug Info";
constexpr std::string_view GilbarcoGroup = "Gilbarco Debug Info";
constexpr std::string_view QemTagGroup = "Qem Tag Debug Info";
constexpr std::string_view AgwGroup = "AGW Debug Info";
constexpr std::string_view PetroTecGroup = "Petro Tech Debug Info";
constexpr std::string_view ProtocolGroup = "Protocol Settings";

// chk1 and chkMainMPI share the key MPIMAIN: a change to either replaces the same value. Only chk1
// shows that value on opening, since chkMainMPI is not loaded.
const DebugSwitch Switches[] = {
    {"chkDebugInfo", "Enable Debug Info", debug::Enable, true, MainGroup},
    {"chkGilbarco", "Write Sale Info To Sale.log", debug::SaleInfo, true, MainGroup},
    {"CheckBox2", "Show Pump Comms Error ", protocol::CommsError, true, MainGroup},
    {"chk1", "Show MPI Tag", debug::MPIMAIN, true, MainGroup},
    {"chkTok1", "Tokheim Status Plole", debug::Tokheim1, true, TokheimGroup},
    {"chkTok2", "Tokheim Totalisers", debug::Tokheim2, true, TokheimGroup},
    {"chkTok363Tag", "Tokheim Sale Data", debug::Tokheim3, true, TokheimGroup},
    {"edgilsleep", "Sleep Time", debug::GilSleep, true, TaggingGroup},
    {"chkCRC", "Do CRC Test", debug::CRC, true, TaggingGroup},
    {"chkShow", "Show Tag Number", debug::ShowGTag, true, TaggingGroup},
    {"chkWaynem70", "Wayne M70", debug::Waynem70, true, WayneGroup},
    {"chkWayneSale", "Show Wayne Sale Info", debug::WayneDirectSale, false, WayneGroup},
    {"chkGilbarcoSale", "Sale on Gilbarco", debug::GilTok, true, GilbarcoGroup},
    {"chkQemTag", "Show Qem Tag Info", debug::QemTag, false, QemTagGroup},
    {"chkAGWSALE", "AGWSPD Sale Data", debug::AGWSPDSale, true, AgwGroup},
    {"chkSPDStatus", "AGWSPD Status", debug::AGWSPDStatus, true, AgwGroup},
    {"chkMainMPI", "PetroTech Debug Info", debug::MPIMAIN, false, PetroTecGroup},
    {"CheckBox3", "Show Pump Comms Error Count", protocol::CommsErrorCount, true, ProtocolGroup},
    {"CheckBox1", "Show Running Sale Data", protocol::RunningData, true, ProtocolGroup},
    {"edTag", "Read Tag At PUMP NU", debug::PumpNumTag, true, ProtocolGroup},
};

// The main group must stay out of the hidden ones, because it holds chkDebugInfo, the box that
// brings them back.
constexpr DebugGroup Groups[] = {
    {MainGroup, false},   {TokheimGroup, true}, {TaggingGroup, true},  {WayneGroup, true},     {GilbarcoGroup, true},
    {QemTagGroup, true},  {AgwGroup, true},     {PetroTecGroup, true}, {ProtocolGroup, false},
};

}  // namespace

// The spans view arrays that live as long as the program, so callers may keep them and pointers to
// their rows.
std::span<const DebugSwitch> debugSwitches() { return Switches; }
std::span<const DebugGroup> debugGroups() { return Groups; }

std::string loadSwitch(const DebugSwitch& control)
{
    const settings::QemPosIniFile file = core::tillSettingsFile();
    // A check box that is not loaded gives "0" without its key being read, even when the stored
    // flag is true.
    if (const auto* flag = std::get_if<settings::QemPosKey<bool>>(&control.key))
        return control.loaded && file.read(*flag) ? "1" : "0";
    if (const auto* number = std::get_if<settings::QemPosKey<int>>(&control.key))
        return std::to_string(file.read(*number));
    // Only the text alternative is left here; a new type in SwitchKey needs its own branch above,
    // or std::get throws.
    return file.read(std::get<settings::QemPosKey<std::string>>(control.key));
}

// Only for switches whose isCheckBox() is true: std::get throws std::bad_variant_access for a
// number or text key.
void storeSwitch(const DebugSwitch& control, bool ticked)
{
    core::tillSettingsFile().write(std::get<settings::QemPosKey<bool>>(control.key), ticked);
}

// Pass a real std::string: a string literal converts to bool first and would pick the overload
// above.
bool storeSwitch(const DebugSwitch& control, const std::string& text)
{
    settings::QemPosIniFile file = core::tillSettingsFile();
    if (const auto* number = std::get_if<settings::QemPosKey<int>>(&control.key)) {
        // The text is parsed before anything is written, so "abc" for a number key returns false
        // and leaves the stored number as it was.
        const auto value = text::tryStrToInt(text);
        if (!value)
            return false;
        file.write(*number, *value);
        return true;
    }
    file.write(std::get<settings::QemPosKey<std::string>>(control.key), text);
    return true;
}

}  // namespace qem::till::setup
