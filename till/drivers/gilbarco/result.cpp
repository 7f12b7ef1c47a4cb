/*
 * Turns each refusal reason into a fixed English text, returned as a view of a string literal and
 * so valid for the whole run.
 */
#include "till/drivers/gilbarco/result.h"

namespace qem::till::drivers::gilbarco {

std::string_view describe(Reject reason)
{
    // There is no default label, so compilers that warn about unhandled enumerators can point out
    // a new reason without a text.
    switch (reason) {
    case Reject::NoAnswer: return "no answer from the pump";
    case Reject::ShortAnswer: return "the answer is incomplete";
    case Reject::WrongAddress: return "the answer came from another pump address";
    case Reject::UnknownStatus: return "the pump sent an unknown status code";
    case Reject::NotReady: return "the pump did not accept the data block";
    case Reject::BadLayout: return "the data block is garbled";
    case Reject::BadCheck: return "the check character does not match";
    case Reject::NotDigits: return "the answer holds a value that is not a number";
    case Reject::PriceOutOfRange: return "the price does not fit the pump's price digits";
    case Reject::PriceNotWholeHundredths: return "the price is not in whole cents";
    case Reject::PresetOutOfRange: return "the preset amount does not fit the pump's preset digits";
    }
    // Reached only by a value that is no enumerator.
    return "unknown reason";
}

}  // namespace qem::till::drivers::gilbarco
