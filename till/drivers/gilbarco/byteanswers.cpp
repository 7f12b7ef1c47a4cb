/*
 * Packs a code and a pump's address into one byte, code in the high nibble, and unpacks it again.
 * The decoders take the bytes as read, echo included, and name the reason when they refuse an
 * answer.
 */
#include "till/drivers/gilbarco/byteanswers.h"

#include "till/drivers/gilbarco/address.h"

#include <algorithm>

namespace qem::till::drivers::gilbarco {
namespace {

constexpr std::uint8_t DataReadyCode = 0xD;

// Guards the cast in decodeStatusAnswer, so that only listed codes leave it as a Status.
bool knownStatus(std::uint8_t code)
{
    switch (static_cast<Status>(code)) {
    case Status::Idle:
    case Status::Call:
    case Status::PPay:
    case Status::Disp:
    case Status::Money:
    case Status::Stop: return true;
    }
    return false;
}

}  // namespace

std::string_view statusWord(Status status)
{
    switch (status) {
    case Status::Idle: return "Idle";
    case Status::Call: return "Call";
    case Status::PPay: return "PPay";
    case Status::Disp: return "Disp";
    case Status::Money: return "Money";
    case Status::Stop: return "Stop";
    }
    return {};
}

Result<Status> decodeStatusAnswer(ByteView received, int pump)
{
    // A single byte is just the echo, so it counts as no answer.
    if (received.size() < 2) return Reject::NoAnswer;
    const std::uint8_t answer = received[1];
    if ((answer & 0x0F) != addressNibble(pump)) return Reject::WrongAddress;
    // An answer of 0x73 carries code 7, Call, from the pump whose address nibble is 3.
    const std::uint8_t code = answer >> 4;
    if (!knownStatus(code)) return Reject::UnknownStatus;
    return static_cast<Status>(code);
}

std::uint8_t statusAnswer(Status status, int pump)
{
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(status) << 4 | addressNibble(pump));
}

Result<std::uint8_t> decodeDataRequestAnswer(ByteView received, int pump)
{
    if (received.empty()) return Reject::NoAnswer;
    // Index 0 for one byte, index 1 for two or more.
    const std::uint8_t answer = received[std::min<std::size_t>(received.size(), 2) - 1];
    if (answer >> 4 != DataReadyCode) return Reject::NotReady;
    if ((answer & 0x0F) != addressNibble(pump)) return Reject::WrongAddress;
    return answer;
}

std::uint8_t dataReadyAnswer(int pump)
{
    return static_cast<std::uint8_t>(DataReadyCode << 4 | addressNibble(pump));
}

}  // namespace qem::till::drivers::gilbarco
