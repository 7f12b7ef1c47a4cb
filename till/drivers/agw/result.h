#pragma once
// Why the AGW codec refused bytes read from the loop or a value to be sent.

#include "common/linecodec/codecresult.h"

#include <string_view>

namespace qem::till::drivers::agw {

enum class Reject {
    NoReply,                   // nothing came after the three bytes every reply begins with
    ShortReply,                // fewer bytes than the reply is read with
    NotDigits,                 // a value field holds a nibble above 9
    WrongTagHeader,            // a tag reply that does not open with 0xD0 + the pump digit, 0xE1
    NoTag,                     // the tag reply carries no tag (both numbers zero)
    BadFrame,                  // a request without its address, end byte or the length its command has
    UnknownCommand,            // a request whose command code is no command
    BadChecksum,               // a request whose checksum does not match its digits
    PriceOutOfRange,           // the price is not above 0 or does not fit the four digits (below 100.00)
    PriceNotWholeHundredths,   // the price frame carries whole hundredths only
    PresetOutOfRange,          // the preset is not above 0 or does not fit the six digits (below 10000.00)
    PresetNotWholeHundredths,  // the preset frame carries whole hundredths only
};

// A short English text for logs and messages.
std::string_view describe(Reject reason);

template <class T>
using Result = linecodec::CodecResult<T, Reject>;

}  // namespace qem::till::drivers::agw
