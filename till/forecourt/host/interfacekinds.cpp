#include "till/forecourt/host/interfacekinds.h"

#include <array>

namespace qem {

namespace {

using O = InterfaceOpening;
using D = PumpDriverId;
using T = TagReaderId;

constexpr std::array<InterfaceKind, 16> Kinds{{
    {"Tokheim Direct A", true, O::PumpDriver, D::TokheimA, {}},
    {"Tokheim Direct B", true, O::PumpDriver, D::TokheimB, {}},
    {"Gilbarco-Single Loop", true, O::PumpDriver, D::Gilbarco, {}},
    {"Gilbarco", true, O::LineRate, D::Gilbarco, {}},
    {"GilbarcoB", true, O::LineRate, D::GilbarcoB, {}},
    {"Gilbarco-Dual Loop", true, O::Nothing, {}, {}},
    {"AGW - SPD/MPD", true, O::Nothing, {}, {}},
    {"MPI I/Face", true, O::Nothing, {}, {}},
    {"MPI Tagging", true, O::Nothing, {}, {}},
    {"Gilbarco Tagging", true, O::Nothing, {}, {}},
    {"PetroTec Multiplexer", true, O::PumpDriver, D::PetroTec, {}},
    {"Tagging - Qem", false, O::TagReader, {}, T::QemTagging},
    {"Tagging IMD - Scan", false, O::TagReader, {}, T::IMDTag},
    {"Tagging - QemPos", false, O::TagReader, {}, T::MivoTag},
    {"Gilbarco/AGW - SPD/MPD", false, O::BySelector, {}, {}},
    {"Petro PGEN", true, O::NoDriverKnown, {}, {}},
}};

}  // namespace

const InterfaceKind* interfaceKind(std::string_view name)
{
    for (const auto& kind : Kinds)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

bool isGilbarcoLineRate(int baud)
{
    return baud == 5487 || baud == 5587 || baud == 5687 || baud == 5787;
}

}  // namespace qem
