#pragma once
// The station's own tag-reader network: readers numbered 00 to 99 on one line, each with heads
// "A" to "D" that carry a red and a green light and read a six-byte tag. The till sends nine-byte
// command frames; a reader answers a read with twelve bytes. Both sides are here, so the reader
// and its simulator speak one format. No port, no window.
//
// The reply's frame is ours to settle: it starts "T", names the reader and head it comes from,
// carries the tag, a check made as the command's (the byte sum of everything between "T" and the
// check, modulo 256) and ends "!". The till checks the reader, the head and the check; a reply
// that fails one is no tag.

#include "common/linecodec/codecresult.h"
#include "common/linecodec/linebytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qem::till::drivers::qemtag {

using linecodec::Bytes;
using linecodec::ByteView;

inline constexpr std::size_t CommandLength = 9;
inline constexpr std::size_t ReplyLength = 12;
inline constexpr std::size_t TagBytes = 6;
inline constexpr int LastReader = 99;
inline constexpr int Heads = 4;

using TagCode = std::array<std::uint8_t, TagBytes>;

// A reader's head: reader 0..99, head 1..4 ("A".."D").
struct HeadAddress {
    int reader = 0;
    int head = 1;
    bool operator==(const HeadAddress&) const = default;
};

enum class FrameReject { ReaderOutOfRange, HeadOutOfRange, ShortReply, WrongReader, WrongHead, BadCheck };
const char* describe(FrameReject reason);

// The function and mode bytes of a command by their names ("Tag", "Red", "Green", "Off"; "On",
// "Off", "500", "1000", "SetAll", "StopAll", "ReadNew"); a name outside them gives "0".
std::uint8_t functionByte(std::string_view function);
std::uint8_t modeByte(std::string_view mode);
inline constexpr std::uint8_t ReadFunction = '0';

// The byte sum of `bytes` modulo 256.
std::uint8_t frameCheck(ByteView bytes);

// A command to one head. Byte 7 is always "0".
linecodec::CodecResult<Bytes, FrameReject> commandFrame(HeadAddress address, std::string_view function,
                                                      std::string_view mode);

// The tag of a read's reply from `address`, as twelve upper-case hex digits in received order;
// empty for the reply of a head that holds no tag (all six bytes 0xFF). Only the first twelve
// bytes are read.
linecodec::CodecResult<std::string, FrameReject> decodeReadReply(ByteView reply, HeadAddress address);

// The reader's side, for the simulator.
struct Command {
    HeadAddress address;
    std::uint8_t function = 0;
    std::uint8_t mode = 0;
};
// A whole command frame with a sound check; nothing otherwise.
std::optional<Command> parseCommand(ByteView frame);
// The reply of `address` holding `tag`; std::nullopt reads as the empty head (all 0xFF).
Bytes readReply(HeadAddress address, const std::optional<TagCode>& tag);

// "07B" for reader 7, head 2; nothing outside the ranges.
std::optional<std::string> addressText(HeadAddress address);

}  // namespace qem::till::drivers::qemtag
