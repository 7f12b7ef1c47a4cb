#include "till/devices/cashdraw.h"

#include "till/core/tillsettingsfile.h"
#include "till/devices/settingsport.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace qem::till::devices {
namespace {

constexpr int KicksPerOpening = 14;

// The kick byte as a decimal number; nothing for a text that is no byte value.
std::optional<std::uint8_t> kickByte(std::string_view text)
{
    int value = -1;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || rest != end || value < 0 || value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

}  // namespace

TfrmCashDraw::TfrmCashDraw(log::ErrorLogWriter writeErrorLog) : writeErrorLog_(std::move(writeErrorLog)) {}

void TfrmCashDraw::OpenDrawer()
{
    std::string port;
    try {
        namespace k = qem::settings::qempos::CashDraw;
        const qem::settings::QemPosIniFile settings = core::tillSettingsFile();
        if (!settings.read(k::Enable)) return;
        port = settings.read(k::Port);
        // Checked before the port is opened, so a bad setting leaves no port open.
        const auto kick = kickByte(settings.read(k::Char));
        if (kick && connectSettingPort(CommDraw, port)) {
            for (int i = 0; i < KicksPerOpening; ++i) CommDraw.SendByte(*kick);
            // A kick the line did not take is logged like a port that would not open.
            const bool sent = CommDraw.GetError() == 0;
            CommDraw.ClosePort();
            if (sent) return;
        }
    } catch (const std::exception&) {
        // Reported below like every other reason the drawer stays shut.
    }
    if (writeErrorLog_) writeErrorLog_("Cash drawer not opening on Port " + port);
}

}  // namespace qem::till::devices

