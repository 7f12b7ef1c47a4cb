/*
 * Reads a tag reply into the decimal tag number and builds such a reply from a TagCode. Decoding
 * runs from length to header to the two numbers, and each failed step returns its own reason.
 */
#include "till/drivers/agw/tagreply.h"

#include "till/drivers/agw/address.h"

namespace qem::till::drivers::agw {
namespace {

constexpr std::size_t TagHeaderBytes = 2;
constexpr std::size_t TagNumberCharacters = 4;
constexpr std::size_t TagCharacters = 12;

std::uint16_t hexNumber(ByteView characters)
{
    unsigned value = 0;
    // Each character shifts the earlier ones up a nibble: 0, 0, 1, F gives 0x001F, 31. Four
    // characters fill the 16 bits exactly.
    for (std::uint8_t byte : characters) value = value << 4 | (byte & 0x0F);
    return static_cast<std::uint16_t>(value);
}

void appendHexNumber(Bytes& out, std::uint16_t value)
{
    for (int shift = 12; shift >= 0; shift -= 4)
        out.push_back(static_cast<std::uint8_t>(DigitHigh | (value >> shift & 0x0F)));
}

}  // namespace

std::string tagNumber(TagCode tag)
{
    return std::to_string(tag.a) + std::to_string(tag.b);
}

Result<std::string> decodeTagReply(ByteView received, int pump)
{
    const Result<ByteView> body = replyBody(received, TagReplyWaiting);
    if (!body) return body.reason();
    if ((*body)[0] != (TagHigh | pumpDigit(pump)) || (*body)[1] != TagSecondByte) return Reject::WrongTagHeader;
    const ByteView characters = body->subspan(TagHeaderBytes);
    const TagCode tag{hexNumber(characters.first(TagNumberCharacters)),
                      hexNumber(characters.subspan(TagNumberCharacters, TagNumberCharacters))};
    // One zero number is still a tag: 0 and 31 give "031".
    if (tag.a == 0 && tag.b == 0) return Reject::NoTag;
    return tagNumber(tag);
}

Bytes tagReply(int pump, TagCode tag)
{
    Bytes body{static_cast<std::uint8_t>(TagHigh | pumpDigit(pump)), TagSecondByte};
    appendHexNumber(body, tag.a);
    appendHexNumber(body, tag.b);
    // Four zero characters fill up the unused places 9-12, making 2 + 12 = 14 bytes.
    body.insert(body.end(), TagCharacters - 2 * TagNumberCharacters, DigitHigh);
    return body;
}

}  // namespace qem::till::drivers::agw
