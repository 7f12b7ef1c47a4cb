#include "till/forecourt/host/protocolcodes.h"

#include <array>

namespace qem {

namespace {

using namespace std::chrono_literals;
using D = PumpDriverId;

// The Wayne Direct and M70 drivers may share one port: polling one closes the other first,
// except that "WayneM70D" leaves the Wayne Direct port open.
constexpr std::array<ProtocolRule, LastProtocol> Rules{{
    {1, "Tokheim A", D::TokheimA, false, std::nullopt, 0ms},
    {2, "Tokheim B", D::TokheimB, false, std::nullopt, 0ms},
    {3, "Gilbarco", D::Gilbarco, true, std::nullopt, 0ms},
    {4, "AGWSPD/MPD", D::AgwSpd, true, std::nullopt, 0ms},
    {5, "Wayne Dir", D::WayneDirect, true, D::WayneM70, 0ms},
    {6, "Wayne M70", D::WayneM70, true, D::WayneDirect, 0ms},
    {7, "WayneM70D", D::WayneM70, true, std::nullopt, 0ms},
    {8, "PetroTec", D::PetroTec, false, std::nullopt, 80ms},
    {9, "Wayne IGem", D::WayneDirect, true, D::WayneM70, 0ms},
    {10, "AGWS/MPD17", D::AgwSpd17, true, std::nullopt, 0ms},
    {11, "Wayne DirB", D::WayneDirectB, true, D::WayneM70, 0ms},
    {12, "WayneIGemB", D::WayneDirectB, true, D::WayneM70, 0ms},
    {13, "GilbarcoB", D::GilbarcoB, true, std::nullopt, 0ms},
}};

}  // namespace

std::string_view driverName(PumpDriverId id)
{
    switch (id) {
    case D::TokheimA: return "TFrmTokA";
    case D::TokheimB: return "TfrmTokB";
    case D::Gilbarco: return "TfrmGilProt";
    case D::GilbarcoB: return "TfrmGilProtB";
    case D::AgwSpd: return "TfrmAgwSpd";
    case D::AgwSpd17: return "TfrmAgwSpd17";
    case D::WayneDirect: return "TfrmWayneDirect";
    case D::WayneDirectB: return "TfrmWayneDirectB";
    case D::WayneM70: return "TfrmWayneM70";
    case D::PetroTec: return "TFrmPetroTecMuliplexer";
    }
    return "?";
}

std::string_view driverName(TagReaderId id)
{
    switch (id) {
    case TagReaderId::QemTagging: return "TFrmQemTagging";
    case TagReaderId::IMDTag: return "TfrmIMDTag";
    case TagReaderId::MivoTag: return "TfrmMivoTag";
    }
    return "?";
}

int protocolCode(std::string_view pumpType)
{
    for (const auto& rule : Rules)
        if (rule.pumpType == pumpType)
            return rule.code;
    return NoProtocol;
}

const ProtocolRule* protocolRule(int code)
{
    if (code < FirstProtocol || code > LastProtocol)
        return nullptr;
    return &Rules[static_cast<std::size_t>(code - FirstProtocol)];
}

}  // namespace qem
