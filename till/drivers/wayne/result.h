#pragma once
// Why the Wayne codec refused bytes from the line or a value meant for it. A refused reply is no
// reply: nothing of it is used.

#include "common/linecodec/codecresult.h"

#include <string_view>

namespace qem::till::drivers::wayne {

enum class Reject {
    PumpNotOnLine,     // the address byte holds pumps 1 to 31 only
    HoseNotOnLine,     // the line numbers hoses 1 to 3
    NoReply,           // nothing came after the echo
    ShortReply,        // part of a reply came after the echo
    BadLayout,         // a frame's leading zeros or end byte are not where they belong
    BadComplement,     // a byte is not followed by its complement
    WrongAddress,      // the reply names another pump
    UnknownStatus,     // a status code the family gives no state
    NotDigits,         // a packed-decimal value holds a nibble above 9
    PriceOutOfRange,   // the price does not fit the 16 bits of the price field
    PriceTooPrecise,   // the price has more decimals than the price field carries
    UnknownCommaCode,  // the pump's comma code gives no litre layout
    PresetOutOfRange,  // the pre-paid litres do not fit the 16 bits of the preset quantity
};

// A short English text for logs and messages.
std::string_view describe(Reject reason);

template <class T>
using Result = linecodec::CodecResult<T, Reject>;

}  // namespace qem::till::drivers::wayne
