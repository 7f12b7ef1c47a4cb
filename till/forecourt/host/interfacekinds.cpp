/*
 * Finds the opening rules of an interface kind by an exact match on its text in a fixed table, so
 * the host needs no comparisons by name of its own.
 */
#include "till/forecourt/host/interfacekinds.h"

#include <array>

namespace qem::till::forecourt::host {

namespace {

using O = KindOpening;

// The size must equal the number of rows: a spare element would have an empty name and match an
// empty PumpType.
constexpr std::array<InterfaceKind, 16> Kinds{{
    {"Tokheim Direct A", true, O::Device},
    {"Tokheim Direct B", true, O::Device},
    {"Gilbarco-Single Loop", true, O::Device},
    {"Gilbarco", true, O::LineRate},
    {"GilbarcoB", true, O::LineRate},
    {"Gilbarco-Dual Loop", true, O::Nothing},
    {"AGW - SPD/MPD", true, O::Nothing},
    {"MPI I/Face", true, O::Nothing},
    {"MPI Tagging", true, O::Nothing},
    {"Gilbarco Tagging", true, O::Nothing},
    {"PetroTec Multiplexer", true, O::Device},
    {"Tagging - Qem", false, O::Device, driverkit::TagReaderKind::QemNetwork},
    {"Tagging IMD - Scan", false, O::Device, driverkit::TagReaderKind::Imd},
    {"Tagging - QemPos", false, O::Device, driverkit::TagReaderKind::Mivo},
    {"Gilbarco/AGW - SPD/MPD", false, O::BySelector},
    {"Petro PGEN", true, O::NoDriverKnown},
}};

}  // namespace

const InterfaceKind* interfaceKind(std::string_view name)
{
    for (const auto& kind : Kinds)
        if (kind.name == name)
            return &kind;
    // A found pointer leads into the constant table, so callers may keep it.
    return nullptr;
}

}  // namespace qem::till::forecourt::host
