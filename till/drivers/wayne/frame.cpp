/*
 * Builds and checks the line's frames in both directions. The short and long builders share one
 * layout routine, and requests and replies share one checker. That checker indexes without testing
 * the length, so readRequest and readReply settle the length before they call it.
 */
#include "till/drivers/wayne/frame.h"

#include "till/drivers/wayne/address.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace qem::till::drivers::wayne {
namespace {

constexpr std::uint8_t FrameLead = 0x00;
constexpr std::uint8_t FrameEnd = 0xFF;
constexpr std::size_t AddressAt = 2;

void appendChecked(Bytes& out, std::uint8_t byte)
{
    out.push_back(byte);
    out.push_back(linecodec::complement(byte));
}

Bytes frame(std::uint8_t address, ByteView data)
{
    // Two lead bytes, two for the address, two for each data byte and one end byte: 5 bytes
    // without data, 13 with four values.
    Bytes out{FrameLead, FrameLead};
    appendChecked(out, address);
    for (std::uint8_t byte : data) appendChecked(out, byte);
    out.push_back(FrameEnd);
    return out;
}

// `bytes`: a whole short or long frame.
Result<Request> checkedFrame(ByteView bytes)
{
    if (bytes[0] != FrameLead || bytes[1] != FrameLead || bytes.back() != FrameEnd) return Reject::BadLayout;
    // Steps over pairs and stops short of the end byte: a 13-byte frame is checked at 2, 4, 6, 8
    // and 10, a 5-byte frame at 2 only.
    for (std::size_t at = AddressAt; at + 1 < bytes.size() - 1; at += 2)
        if (bytes[at + 1] != linecodec::complement(bytes[at])) return Reject::BadComplement;
    Request request{bytes[AddressAt], {}};
    if (bytes.size() == LongFrameBytes) request.values = {bytes[4], bytes[6], bytes[8], bytes[10]};
    return request;
}

}  // namespace

Bytes shortFrame(std::uint8_t address) { return frame(address, {}); }

Bytes longFrame(std::uint8_t address, const FrameValues& values)
{
    const std::array<std::uint8_t, 4> data{values.d1, values.d2, values.d3, values.d4};
    return frame(address, data);
}

std::size_t requestBytes(std::uint8_t address)
{
    return addressedCommand(address) == Command::Status ? ShortFrameBytes : LongFrameBytes;
}

Result<Request> readRequest(ByteView bytes)
{
    // The address byte decides the expected length, so it must be present before it is read.
    if (bytes.size() <= AddressAt) return Reject::BadLayout;
    if (bytes.size() != requestBytes(bytes[AddressAt])) return Reject::BadLayout;
    return checkedFrame(bytes);
}

Result<FrameValues> readReply(ByteView sent, ByteView received)
{
    if (sent.size() != ShortFrameBytes && sent.size() != LongFrameBytes)
        throw std::invalid_argument("a Wayne request is 5 or 13 bytes long");
    // The echo is skipped by length and not compared. After a 13-byte request, 13 bytes received
    // mean no reply and 20 a short one; the min keeps subspan within bounds when even the echo is
    // incomplete.
    const ByteView afterEcho = received.subspan(std::min(sent.size(), received.size()));
    if (afterEcho.empty()) return Reject::NoReply;
    if (afterEcho.size() < ReplyBytes) return Reject::ShortReply;
    const Result<Request> reply = checkedFrame(afterEcho.first(ReplyBytes));
    if (!reply) return reply.reason();
    // Only the pump is compared, so a reply may differ from the request in the rest of its address
    // byte.
    if (addressedPump(reply->address) != addressedPump(sent[AddressAt])) return Reject::WrongAddress;
    return reply->values;
}

}  // namespace qem::till::drivers::wayne
