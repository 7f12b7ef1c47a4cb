#pragma once
// Why the Tokheim codec refused bytes read from the loop or a value to be sent.

#include "common/linecodec/codecresult.h"

#include <string_view>

namespace qem::till::drivers::tokheim {

enum class Reject {
    NoAnswer,          // nothing was waiting
    ShortAnswer,       // fewer bytes than the reply has
    BadComplement,     // a byte is not followed by its complement
    NotDigits,         // a number field holds a nibble above 9
    UnknownStatus,     // a status byte that gives no status word
    UnknownCommand,    // a request byte that is no command (pump side)
    BadLayout,         // a request's fixed bytes are not what the layout says (pump side)
    UnknownRegion,     // the pump's region code has no conversion: no price or money text
    UnknownCommaCode,  // the pump's comma code has no conversion: no volume text
    NoPrice,           // the price gives no text: nothing, not above zero, or too small for its region
    PriceNotWhole,     // the price has more decimals than the pump's price digits carry
    PriceTooWide,      // the price needs more digits than the pump's price field holds
};

// A short English text for logs and messages.
std::string_view describe(Reject reason);

template <class T>
using Result = linecodec::CodecResult<T, Reject>;

}  // namespace qem::till::drivers::tokheim
