/*
 * Translates between PumpType texts and protocol codes through one table, so both directions
 * agree.
 */
#include "till/forecourt/host/protocolcodes.h"

#include <array>

namespace qem::till::forecourt::host {

namespace {

// The position gives the code: "Gilbarco" at index 2 is code 3. Reordering entries would give
// pumps another protocol.
constexpr std::array<std::string_view, LastProtocol> pumpTypes{
    "Tokheim A",  "Tokheim B", "Gilbarco",   "AGWSPD/MPD", "Wayne Dir",  "Wayne M70", "WayneM70D",
    "PetroTec",   "Wayne IGem", "AGWS/MPD17", "Wayne DirB", "WayneIGemB", "GilbarcoB",
};

}  // namespace

int protocolCode(std::string_view pumpType)
{
    for (int code = FirstProtocol; code <= LastProtocol; ++code)
        if (pumpTypeOf(code) == pumpType)
            return code;
    return NoProtocol;
}

std::string_view pumpTypeOf(int code)
{
    // This check keeps the index below within the table.
    if (code < FirstProtocol || code > LastProtocol)
        return {};
    return pumpTypes[static_cast<std::size_t>(code - FirstProtocol)];
}

}  // namespace qem::till::forecourt::host
