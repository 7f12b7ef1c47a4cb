#pragma once
// Why the multiplexer codec refused bytes from the line or a value meant for it. The driver answers
// a refused frame "?", and the box sends it again.

#include "common/linecodec/codecresult.h"

#include <string_view>

namespace qem::till::drivers::petrotec {

enum class Reject {
    ShortFrame,       // fewer bytes than the shortest frame
    BadFrame,         // no ":" first or no CR LF last
    BadCheck,         // the check characters do not match the letter and data
    UnknownCommand,   // no command of the till has this letter and layout
    NotDigits,        // a number field holds something else than digits
    MissingValue,     // a sale's litres, money or price is not above 0
    AmountsDisagree,  // litres at the price differ from the money by more than one unit
    NoPriceText,      // the pump's region gives no price text for the price
    ValueTooWide,     // a value has more digits than its field
};

// A short English text for logs and messages.
std::string_view describe(Reject reason);

template <class T>
using Result = linecodec::CodecResult<T, Reject>;

}  // namespace qem::till::drivers::petrotec
