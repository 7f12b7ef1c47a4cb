/*
 * Converts tag numbers between the bytes a reader sends and their hex text, and words the refusal
 * reasons. Both conversions reverse the byte order, so sixByteTagBytes restores the bytes from
 * which sixByteTag made a non-empty tag. The empty text has no way back: sixByteTagBytes throws on
 * it.
 */
#include "domain/tagframes/tagframe.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace qem::domain::tagframes {

std::string_view describe(Reject reason)
{
    switch (reason) {
    case Reject::AddressOutOfRange: return "the pump's tag reader address does not fit the reader's address byte";
    case Reject::ShortReply: return "the tag reader's reply is incomplete";
    case Reject::BadCheck: return "the tag reader's check byte does not match";
    case Reject::MissingCheck: return "the tag reader sent no check byte";
    case Reject::BadEcho: return "the tag reader did not echo the request";
    }
    return "unknown reason";
}

std::string sixByteTag(ByteView received)
{
    if (received.size() != SixTagBytes)
        throw std::invalid_argument("a tag number takes six bytes");
    if (std::all_of(received.begin(), received.end(), [](std::uint8_t byte) { return byte == 0; }))
        return {};
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string tag;
    for (auto byte = received.rbegin(); byte != received.rend(); ++byte) {
        tag.push_back(digits[*byte >> 4]);
        tag.push_back(digits[*byte & 0x0F]);
    }
    return tag;
}

Bytes sixByteTagBytes(std::string_view tag)
{
    if (tag.size() != 2 * SixTagBytes)
        throw std::invalid_argument("a tag number is twelve hex digits: " + std::string(tag));
    Bytes bytes(SixTagBytes);
    for (std::size_t at = 0; at < SixTagBytes; ++at) {
        const char* first = tag.data() + 2 * at;
        std::uint8_t byte = 0;
        // from_chars succeeds on "EG" with 0x0E and stops before the G, so the test of end is what
        // refuses a pair whose second digit is bad.
        const auto [end, error] = std::from_chars(first, first + 2, byte, 16);
        if (error != std::errc() || end != first + 2)
            throw std::invalid_argument("a tag number is twelve hex digits: " + std::string(tag));
        // The first pair of digits is the byte received last: for "060504030201" the 0x06 goes to
        // index 5.
        bytes[SixTagBytes - 1 - at] = byte;
    }
    return bytes;
}

}  // namespace qem::domain::tagframes
