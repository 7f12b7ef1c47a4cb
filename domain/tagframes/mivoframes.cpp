/*
 * Converts between a tag number and the reader's nine-byte reply; reply builds what decodeReply
 * reads.
 */
#include "domain/tagframes/mivoframes.h"

namespace qem::domain::tagframes::mivo {

namespace {

constexpr std::size_t mivoNumberAt = 2;  // byte 3
constexpr std::size_t mivoNumberBytes = 4;
constexpr std::uint8_t mivoFrameStart = 0x02;
constexpr std::uint8_t mivoFrameEnd = 0x03;

}  // namespace

std::uint8_t requestByte(int tag)
{
    // Keeps the low byte: Tag 300 is sent as 44.
    return static_cast<std::uint8_t>(tag);
}

Result<std::string> decodeReply(ByteView reply)
{
    if (reply.size() < ReplyBytes)
        return Reject::ShortReply;
    std::uint32_t number = 0;
    // Each step moves the earlier bytes up by eight bits: 01 E2 40 is 1 * 65536 + 226 * 256 + 64 =
    // 123456.
    for (std::uint8_t byte : reply.subspan(mivoNumberAt, mivoNumberBytes)) number = number << 8 | byte;
    // The signed cast makes FF FF FF FF read as -1.
    return std::to_string(static_cast<std::int32_t>(number));
}

Bytes reply(std::uint8_t address, std::int32_t number)
{
    const auto bits = static_cast<std::uint32_t>(number);
    return {mivoFrameStart,
            address,
            static_cast<std::uint8_t>(bits >> 24),
            static_cast<std::uint8_t>(bits >> 16),
            static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits),
            mivoFrameEnd,
            '\r',
            '\n'};
}

}  // namespace qem::domain::tagframes::mivo
