/*
 * Every Reject enumerator has its own string literal here, so the returned view needs no owner and
 * stays valid for the whole run.
 */
#include "till/drivers/agw/result.h"

namespace qem::till::drivers::agw {

std::string_view describe(Reject reason)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when Reject gains one.
    switch (reason) {
    case Reject::NoReply: return "no reply from the pump";
    case Reject::ShortReply: return "the reply is incomplete";
    case Reject::NotDigits: return "the reply holds a value that is not a number";
    case Reject::WrongTagHeader: return "the tag reply does not come from this pump";
    case Reject::NoTag: return "no tag was read at the pump";
    case Reject::BadFrame: return "the request frame is garbled";
    case Reject::UnknownCommand: return "the request names no known command";
    case Reject::BadChecksum: return "the checksum does not match";
    case Reject::PriceOutOfRange: return "the price does not fit the pump's price digits";
    case Reject::PriceNotWholeHundredths: return "the price is not in whole cents";
    case Reject::PresetOutOfRange: return "the preset amount does not fit the pump's preset digits";
    case Reject::PresetNotWholeHundredths: return "the preset amount is not in whole cents";
    }
    // Only a value outside the enumerators, such as one made by a cast, gets this far.
    return "unknown reason";
}

}  // namespace qem::till::drivers::agw
