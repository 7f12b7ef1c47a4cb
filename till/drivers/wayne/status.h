#pragma once
// The reply to a status request: d1, d2 and the low nibble of d3 hold the volume delivered as a
// 20-bit count, d4 the status code. Direct and iGem pumps give their code in the low nibble of
// d4; M70 pumps use the whole byte.

#include "till/drivers/wayne/family.h"
#include "till/drivers/wayne/frame.h"
#include "till/drivers/wayne/result.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace qem::till::drivers::wayne {

inline constexpr std::uint32_t LargestVolumeCount = 0xFFFFF;

std::uint32_t volumeCount(const FrameValues& reply);
// The counts in a litre: 283 for Direct and M70 pumps, 400 for iGem pumps.
double countsPerLitre(Family family);
double volumeLitres(std::uint32_t count, Family family);

enum class DirectState {
    Call,        // a nozzle is lifted; the pump waits to be authorised
    Rest,        // the nozzle is hung up
    Authorised,  // delivering once the volume is above 0
    Sale,
};

struct DirectStatus {
    DirectState state;
    int hose = 0;  // 1 to 3 for Call and Authorised, else 0

    friend bool operator==(const DirectStatus&, const DirectStatus&) = default;
};

// Direct and iGem: codes 0-2 call, 7 rest, 8-10 authorised, 15 sale; any other is refused.
Result<DirectStatus> readDirectStatus(std::uint8_t d4);
std::uint8_t directStatusCode(const DirectStatus& status);

// The whole d4 of an M70 pump.
namespace m70code {
inline constexpr std::uint8_t Call = 0x00;
inline constexpr std::uint8_t Idle = 0x03;
inline constexpr std::uint8_t Disp = 0x04;
inline constexpr std::array<std::uint8_t, 2> Price = {0x05, 0x06};
inline constexpr std::uint8_t Alone = 0x07;  // stand-alone: the pump serves without the till
inline constexpr std::array<std::uint8_t, 3> DeliveryStarted = {0x34, 0x44, 0x54};
}  // namespace m70code

enum class M70State { Call, Idle, Disp, Price, Alone };

struct M70Status {
    M70State state;
    bool deliveryStarted = false;  // a Disp that marks the delivery under way

    friend bool operator==(const M70Status&, const M70Status&) = default;
};

Result<M70Status> readM70Status(std::uint8_t d4);
// "Call", "Idle", "Disp", "Price", "Alone".
std::string_view m70StatusWord(M70State state);

// The status reply's values; a count beyond 20 bits rolls over as the pump's counter does.
FrameValues statusValues(std::uint32_t volumeCount, std::uint8_t code);

}  // namespace qem::till::drivers::wayne
