#pragma once
// Requests from the host: the address, the command and the command's further data bytes, each
// followed by its complement. The length of a request follows from its command, the pump's model
// and the loop (loop B's totals request carries one zero byte), so a pump reads a request whole
// once its command byte is in.

#include "common/linecodec/linebytes.h"
#include "till/drivers/tokheim/address.h"
#include "till/drivers/tokheim/dispensertype.h"
#include "till/drivers/tokheim/result.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace qem::till::drivers::tokheim {

using linecodec::ByteView;
using linecodec::Bytes;

enum class Command : std::uint8_t {
    DispenserType = 0xA0,  // reply: the type byte
    DisplayData = 0xA1,    // reply: the last delivery; at a second address: the lifted hose
    Status = 0xA2,         // reply: the status byte
    PriceTable = 0xA3,     // to the second address; no reply
    Authorise = 0xA5,      // authorise with preset; no reply
    UnitPrice = 0xA6,      // no reply
    Totals = 0xA9,         // reply: the totalisers
    Tag = 0xAF,            // reply: the tag at the pump's own reader
};

// Every request opens with two data bytes: the address and the command.
inline constexpr std::size_t RequestHeaderBytes = 2;

// A request with no further data: A0, A1, A2 and AF (4 line bytes). Throws
// std::invalid_argument for the other commands, which have builders of their own.
Bytes request(std::uint8_t address, Command command);

// The totals request; on loop B followed by one zero byte (00 FF).
Bytes totalsRequest(Loop loop, std::uint8_t address);

// Pump side.

struct Request {
    std::uint8_t address = 0;
    Command command = Command::Status;
    Bytes data;  // the further data bytes, complements taken off

    friend bool operator==(const Request&, const Request&) = default;
};

std::optional<Command> commandOf(std::uint8_t byte);

// How many data bytes follow the address and command of a request to a pump of `layout` on `loop`.
std::size_t furtherDataBytes(Command command, const DispenserLayout& layout, Loop loop);

// The request at the front of `line`; the bytes behind it are not looked at.
Result<Request> readRequest(ByteView line, const DispenserLayout& layout, Loop loop);

}  // namespace qem::till::drivers::tokheim
