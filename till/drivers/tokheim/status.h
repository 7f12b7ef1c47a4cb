#pragma once
// The status byte and the status words the drivers and the main screen use. Loop A reads the byte
// through one table; loop B through its own, in which D4 and F0 also say whether the pump is
// authorised or delivering. A byte outside the tables gives no status, which is no answer.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qem::till::drivers::tokheim {

enum class Status {
    Error,
    Idle,
    Init,
    Disp,
    Call,
    Sale,
    Dispens,  // loop A's F0: the pump ended the delivery
};

// "Error", "Idle", "Init", "Disp", "Call", "Sale", "Dispens".
std::string_view statusWord(Status status);

struct StatusEntry {
    std::uint8_t byte;
    Status status;
};

inline constexpr std::array<StatusEntry, 17> LoopAStatusTable = {{
    {0x00, Status::Error}, {0x20, Status::Idle}, {0x2F, Status::Init}, {0x5A, Status::Disp},
    {0x90, Status::Call},  {0x91, Status::Sale}, {0x94, Status::Disp}, {0x95, Status::Sale},
    {0x98, Status::Disp},  {0x9A, Status::Sale}, {0x9C, Status::Sale}, {0x9E, Status::Sale},
    {0xA0, Status::Call},  {0xA1, Status::Call}, {0xD0, Status::Disp}, {0xD4, Status::Disp},
    {0xF0, Status::Dispens},
}};

std::optional<Status> loopAStatus(std::uint8_t byte);

// Loop B's reading of a status byte, with what it tells of the pump's flags.
struct LoopBStatus {
    Status status = Status::Error;
    std::optional<bool> authorised;  // the pump's authorised flag becomes this; nothing leaves it
    bool startsDelivery = false;     // the pump is delivering from now on (F0)

    friend bool operator==(const LoopBStatus&, const LoopBStatus&) = default;
};

// `delivering`: whether the pump is marked delivering. D4 is "Sale" and authorised while it is
// not, "Disp" and no longer authorised while it is; F0 is "Disp", starts the delivery and ends
// the authorisation. Every other byte reads as in loop A's table.
std::optional<LoopBStatus> loopBStatus(std::uint8_t byte, bool delivering);

}  // namespace qem::till::drivers::tokheim
