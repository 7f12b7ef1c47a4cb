/*
 * Maps each refusal reason to a fixed text in static storage, so the returned view stays valid for
 * the whole run.
 */
#include "till/drivers/petrotec/result.h"

namespace qem::till::drivers::petrotec {

std::string_view describe(Reject reason)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when Reject grows.
    switch (reason) {
    case Reject::ShortFrame: return "the frame is shorter than any frame of the line";
    case Reject::BadFrame: return "the frame does not start with \":\" or end with CR LF";
    case Reject::BadCheck: return "the check characters do not match the frame";
    case Reject::UnknownCommand: return "the frame is no command of the till";
    case Reject::NotDigits: return "a number field holds something else than digits";
    case Reject::MissingValue: return "the sale lacks litres, money or a price";
    case Reject::AmountsDisagree: return "the litres at the price do not give the money";
    case Reject::NoPriceText: return "the pump's region gives no price text for the price";
    case Reject::ValueTooWide: return "the value has more digits than its field";
    }
    // Reached only by a value that is no enumerator, such as a cast integer; without it the
    // function would end with no return value.
    return "unknown reason";
}

}  // namespace qem::till::drivers::petrotec
