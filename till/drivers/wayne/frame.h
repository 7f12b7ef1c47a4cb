#pragma once
// The frame, both ways: 00 00, the address byte and its complement, each data byte followed at
// once by its complement, then FF. The till's requests carry no data byte or four; the pump
// answers in the same layout with four values, d1 to d4 (bytes 5, 7, 9 and 11 of its reply).
//
// The loop carries every byte the till sends back into the till's receiver, so the echo of the
// request comes first and the reply after it. The reply is checked as a whole: a frame whose
// layout or complements are wrong, or which names another pump, is no reply.

#include "common/linecodec/linebytes.h"
#include "till/drivers/wayne/result.h"

#include <cstddef>
#include <cstdint>

namespace qem::till::drivers::wayne {

using linecodec::Bytes;
using linecodec::ByteView;

inline constexpr std::size_t ShortFrameBytes = 5;  // a status request
inline constexpr std::size_t LongFrameBytes = 13;  // four data bytes: the other requests, every reply
inline constexpr std::size_t ReplyBytes = LongFrameBytes;

struct FrameValues {
    std::uint8_t d1 = 0, d2 = 0, d3 = 0, d4 = 0;

    friend bool operator==(const FrameValues&, const FrameValues&) = default;
};

Bytes shortFrame(std::uint8_t address);
Bytes longFrame(std::uint8_t address, const FrameValues& values);

// A request as the pump reads it; a status request's values are all 0.
struct Request {
    std::uint8_t address = 0;
    FrameValues values;

    friend bool operator==(const Request&, const Request&) = default;
};

// The length of the request that an address byte opens: short for a status request.
std::size_t requestBytes(std::uint8_t address);

// `frame`: one whole request, from its first 00 to its FF.
Result<Request> readRequest(ByteView frame);

// `sent`: the request as the till sent it; `received`: everything read after sending it. The
// echo is as long as the request (fewer bytes when fewer came); the reply is the 13 bytes after
// it, and what follows them is left alone. Throws std::invalid_argument when `sent` is no frame.
Result<FrameValues> readReply(ByteView sent, ByteView received);

}  // namespace qem::till::drivers::wayne
