#pragma once
// What the loop codec hands back: a value read from the loop, or the typed reason why the bytes
// (or a value to be sent) were refused. A refused answer is asked again, never used.

#include "common/linecodec/codecresult.h"

#include <string_view>

namespace qem::till::drivers::gilbarco {

enum class Reject {
    NoAnswer,                 // nothing came after the dropped first byte
    ShortAnswer,              // fewer bytes than the answer has
    WrongAddress,             // the answer names another pump
    UnknownStatus,            // a status code that gives no status word
    NotReady,                 // the pump does not take a data block
    BadLayout,                // a control byte of a data block is not where it belongs
    BadCheck,                 // the check nibble does not match the bytes
    NotDigits,                // a value field holds a nibble above 9
    PriceOutOfRange,          // the price does not fit the four digits of the price block
    PriceNotWholeHundredths,  // the price block carries whole hundredths only
    PresetOutOfRange,         // the preset is not above 0 or does not fit the five digits
};

// A short English text for logs and messages.
std::string_view describe(Reject reason);

template <class T>
using Result = linecodec::CodecResult<T, Reject>;

}  // namespace qem::till::drivers::gilbarco
