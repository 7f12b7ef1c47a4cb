/*
 * Packs head and reader into one byte, and turns tag bytes into a reply and back. The reply
 * function appends the sum from checkByte, and decodeReply computes that sum again before
 * sixByteTag makes the text.
 */
#include "domain/tagframes/poleframes.h"

#include <numeric>

namespace qem::domain::tagframes::pole {

namespace {

constexpr int poleHeadShift = 5;
constexpr std::uint8_t poleReaderBits = 0x1F;

}  // namespace

Result<std::uint8_t> addressByte(int head, int reader)
{
    if (head < 0 || head > LastHead || reader < 0 || reader > LastReader)
        return Reject::AddressOutOfRange;
    return static_cast<std::uint8_t>(head << poleHeadShift | reader);
}

PoleAddress readAddressByte(std::uint8_t byte)
{
    return {byte >> poleHeadShift, byte & poleReaderBits};
}

std::uint8_t checkByte(ByteView tagBytes)
{
    // The sum is taken as unsigned int and cut to its low byte: FF FF 01 00 00 AB add up to 0x2AA
    // and give 0xAA.
    return static_cast<std::uint8_t>(std::accumulate(tagBytes.begin(), tagBytes.end(), 0u));
}

Result<std::string> decodeReply(ByteView reply, CheckRule rule)
{
    if (reply.size() < SixTagBytes)
        return Reject::ShortReply;
    const ByteView tagBytes = reply.first(SixTagBytes);
    // Only a reply of exactly six bytes depends on the rule; bytes after the seventh are not
    // looked at.
    if (reply.size() == SixTagBytes) {
        if (rule == CheckRule::Required)
            return Reject::MissingCheck;
    } else if (reply[SixTagBytes] != checkByte(tagBytes)) {
        return Reject::BadCheck;
    }
    return sixByteTag(tagBytes);
}

Bytes reply(ByteView tagBytes)
{
    Bytes bytes(tagBytes.begin(), tagBytes.end());
    bytes.push_back(checkByte(tagBytes));
    return bytes;
}

}  // namespace qem::domain::tagframes::pole
