/*
 * Builds and checks the byte frames for both directions of the reader line. commandFrame and
 * parseCommand mirror each other for commands, as readReply and decodeReadReply do for replies, so
 * a change of layout has to be made in both halves of a pair. The two builders and the reply
 * decoder write an address through addressText, and frameCheck makes the check on both sides.
 * Nothing is kept between calls.
 */
#include "till/drivers/qemtag/tagframes.h"

#include <algorithm>
#include <numeric>

namespace qem::till::drivers::qemtag {

namespace {

constexpr std::uint8_t FrameStart = 'T';
constexpr std::uint8_t FrameEnd = '!';
constexpr std::uint8_t LastByte = '0';
constexpr std::uint8_t NoTagByte = 0xFF;
constexpr std::size_t TagAt = 4;  // 0-based: bytes 5 to 10 of the reply

struct NamedByte {
    std::string_view name;
    std::uint8_t byte;
};

// "Off" stands in both tables with different bytes, '3' as a function and '1' as a mode, so the
// two cannot be merged.
constexpr NamedByte Functions[] = {{"Tag", '0'}, {"Red", '1'}, {"Green", '2'}, {"Off", '3'}};
constexpr NamedByte Modes[] = {{"On", '0'},     {"Off", '1'},     {"500", '2'},     {"1000", '3'},
                               {"SetAll", '4'}, {"StopAll", '5'}, {"ReadNew", '9'}};

// Names match exactly, case included. The fallback '0' is also the byte of "Tag" and of "On", so
// the result does not tell an unknown name from those.
template <std::size_t N>
std::uint8_t byteOf(const NamedByte (&table)[N], std::string_view name)
{
    for (const auto& entry : table)
        if (entry.name == name)
            return entry.byte;
    return '0';
}

// Dereferences without a test, so the address must already be in range: commandFrame checks it
// first, readReply leaves that to its caller.
Bytes addressBytes(HeadAddress address)
{
    const auto text = addressText(address);
    return Bytes(text->begin(), text->end());
}

}  // namespace

const char* describe(FrameReject reason)
{
    switch (reason) {
    case FrameReject::ReaderOutOfRange: return "reader number outside 0 to 99";
    case FrameReject::HeadOutOfRange: return "head outside 1 to 4";
    case FrameReject::ShortReply: return "short reply";
    case FrameReject::WrongReader: return "reply from another reader";
    case FrameReject::WrongHead: return "reply from another head";
    case FrameReject::BadCheck: return "bad check";
    }
    return "unknown";
}

std::uint8_t functionByte(std::string_view function) { return byteOf(Functions, function); }

std::uint8_t modeByte(std::string_view mode) { return byteOf(Modes, mode); }

std::uint8_t frameCheck(ByteView bytes)
{
    // The 0u start sums in unsigned int and the cut to one byte comes last; an empty view gives 0.
    return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0u) % 256);
}

std::optional<std::string> addressText(HeadAddress address)
{
    if (address.reader < 0 || address.reader > LastReader || address.head < 1 || address.head > Heads)
        return std::nullopt;
    // Reader 7, head 2: 7 / 10 gives '0', 7 % 10 gives '7' and 'A' + 2 - 1 gives 'B'.
    return std::string{static_cast<char>('0' + address.reader / 10), static_cast<char>('0' + address.reader % 10),
                       static_cast<char>('A' + address.head - 1)};
}

linecodec::CodecResult<Bytes, FrameReject> commandFrame(HeadAddress address, std::string_view function,
                                                      std::string_view mode)
{
    if (address.reader < 0 || address.reader > LastReader)
        return FrameReject::ReaderOutOfRange;
    if (address.head < 1 || address.head > Heads)
        return FrameReject::HeadOutOfRange;
    Bytes frame{FrameStart};
    const Bytes where = addressBytes(address);
    frame.insert(frame.end(), where.begin(), where.end());
    frame.push_back(functionByte(function));
    frame.push_back(modeByte(mode));
    frame.push_back(LastByte);
    // Must run before the end byte is added: the sum takes the six bytes after "T" that are in the
    // frame so far.
    frame.push_back(frameCheck(ByteView(frame).subspan(1)));
    frame.push_back(FrameEnd);
    return frame;
}

linecodec::CodecResult<std::string, FrameReject> decodeReadReply(ByteView reply, HeadAddress address)
{
    // Tested first because the fixed positions below reach up to index 10.
    if (reply.size() < ReplyLength)
        return FrameReject::ShortReply;
    const auto where = addressText(address);
    // An address wrong in both parts is reported by its head here, but by its reader in
    // commandFrame.
    if (!where)
        return address.head < 1 || address.head > Heads ? FrameReject::HeadOutOfRange : FrameReject::ReaderOutOfRange;
    // The address is compared before the check, so a reply with a foreign address is named as such
    // even when its check fails too.
    if (reply[1] != (*where)[0] || reply[2] != (*where)[1])
        return FrameReject::WrongReader;
    if (reply[3] != (*where)[2])
        return FrameReject::WrongHead;
    // Index 10 holds the check over indices 1 to 9, the address and the tag.
    if (reply[ReplyLength - 2] != frameCheck(reply.subspan(1, ReplyLength - 3)))
        return FrameReject::BadCheck;
    const ByteView tag = reply.subspan(TagAt, TagBytes);
    // Comes after the check, so a spoiled frame is not taken for an empty head. A single byte
    // other than 0xFF makes it a tag.
    if (std::all_of(tag.begin(), tag.end(), [](std::uint8_t byte) { return byte == NoTagByte; }))
        return std::string();
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : tag) {
        // The high half goes first: 0x9F becomes "9F".
        text.push_back(Hex[byte >> 4]);
        text.push_back(Hex[byte & 0x0F]);
    }
    return text;
}

std::optional<Command> parseCommand(ByteView frame)
{
    // The length test stands first and short-circuits, which keeps the indexing after it inside
    // the frame.
    if (frame.size() != CommandLength || frame[0] != FrameStart || frame[CommandLength - 1] != FrameEnd)
        return std::nullopt;
    if (frame[7] != frameCheck(frame.subspan(1, 6)))
        return std::nullopt;
    const auto digit = [](std::uint8_t byte) { return byte >= '0' && byte <= '9'; };
    if (!digit(frame[1]) || !digit(frame[2]) || frame[3] < 'A' || frame[3] >= 'A' + Heads)
        return std::nullopt;
    // "07B" gives 0 * 10 + 7 = 7 and 'B' - 'A' + 1 = 2. Function and mode are handed on as
    // received, without a look in the name tables.
    return Command{{(frame[1] - '0') * 10 + (frame[2] - '0'), frame[3] - 'A' + 1}, frame[4], frame[5]};
}

Bytes readReply(HeadAddress address, const std::optional<TagCode>& tag)
{
    Bytes reply{FrameStart};
    const Bytes where = addressBytes(address);
    reply.insert(reply.end(), where.begin(), where.end());
    // Either branch adds six bytes, so the reply comes to 1 + 3 + 6 + 1 + 1 = 12.
    if (tag)
        reply.insert(reply.end(), tag->begin(), tag->end());
    else
        reply.insert(reply.end(), TagBytes, NoTagByte);
    reply.push_back(frameCheck(ByteView(reply).subspan(1)));
    reply.push_back(FrameEnd);
    return reply;
}

}  // namespace qem::till::drivers::qemtag
