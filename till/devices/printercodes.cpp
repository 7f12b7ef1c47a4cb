/*
 * Looks up the drawer-kick and paper-cut codes of a printer model in a fixed table. An empty code
 * means the model has none, which callers must check before sending.
 */
#include "till/devices/printercodes.h"

#include <algorithm>
#include <array>

namespace qem::till::devices {
namespace {

using namespace std::string_view_literals;

struct ModelCodes {
    std::string_view model;
    PrinterCodes codes;
};

constexpr auto Bell = "\x07"sv;
// The sv suffix keeps the zero byte inside the code; all five bytes are sent.
constexpr auto EscPulse = "\x1B\x70\x00\x7F\xFF"sv;

const std::array<ModelCodes, 8> Models{{
    {"Citizen IDP 3541", {Bell, "\x1B\x50\x00\x1E"sv}},
    {"Epson LX 300", {}},
    {"Epson TM - U 200", {EscPulse, "\x1B\x69\x00\x1E"sv}},
    {"Seikosha SP-2400", {}},
    {"Star SP 2000", {Bell, std::nullopt}},
    {"Posiflex PP - 3000 Series", {EscPulse, std::nullopt}},
    {"Star 240", {Bell, "\x1B\x64\x00\x1E"sv}},
    {"Star TSP100", {Bell, std::nullopt}},
}};

}  // namespace

// The returned views point at string literals, so they stay valid after the call. Case and spacing
// must match the table exactly.
PrinterCodes printerCodes(std::string_view model)
{
    const auto found = std::find_if(Models.begin(), Models.end(),
                                    [model](const ModelCodes& entry) { return entry.model == model; });
    return found == Models.end() ? PrinterCodes{} : found->codes;
}

}  // namespace qem::till::devices
