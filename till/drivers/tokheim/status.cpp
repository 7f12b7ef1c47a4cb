/*
 * Maps a pump's status byte to a status, and a status to its word. Loop B settles D4 and F0
 * itself, the caller's delivering flag deciding D4, and hands other bytes to loop A's table. No
 * state is kept here: the caller has to apply the flags it gets back.
 */
#include "till/drivers/tokheim/status.h"

#include <algorithm>

namespace qem::till::drivers::tokheim {
namespace {

constexpr std::uint8_t AuthorisedOrDelivering = 0xD4;
constexpr std::uint8_t DeliveryStarted = 0xF0;

}  // namespace

std::string_view statusWord(Status status)
{
    switch (status) {
    case Status::Error: return "Error";
    case Status::Idle: return "Idle";
    case Status::Init: return "Init";
    case Status::Disp: return "Disp";
    case Status::Call: return "Call";
    case Status::Sale: return "Sale";
    case Status::Dispens: return "Dispens";
    }
    return {};
}

std::optional<Status> loopAStatus(std::uint8_t byte)
{
    const auto found = std::find_if(LoopAStatusTable.begin(), LoopAStatusTable.end(),
                                    [byte](const StatusEntry& entry) { return entry.byte == byte; });
    if (found == LoopAStatusTable.end()) return std::nullopt;
    return found->status;
}

std::optional<LoopBStatus> loopBStatus(std::uint8_t byte, bool delivering)
{
    // D4 and F0 must be settled before the table is asked, since it reads them as Disp and Dispens
    // with no word on the flags.
    if (byte == AuthorisedOrDelivering)
        return delivering ? LoopBStatus{Status::Disp, false, false} : LoopBStatus{Status::Sale, true, false};
    if (byte == DeliveryStarted) return LoopBStatus{Status::Disp, false, true};
    const std::optional<Status> status = loopAStatus(byte);
    if (!status) return std::nullopt;
    // The empty flag means the caller's authorised flag stays as it was.
    return LoopBStatus{*status, std::nullopt, false};
}

}  // namespace qem::till::drivers::tokheim
