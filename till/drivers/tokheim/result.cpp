/*
 * Gives each refusal reason a fixed English text; the views point at string literals, so they stay
 * valid for the whole run and need no owner.
 */
#include "till/drivers/tokheim/result.h"

namespace qem::till::drivers::tokheim {

std::string_view describe(Reject reason)
{
    switch (reason) {
    case Reject::NoAnswer: return "no answer from the pump";
    case Reject::ShortAnswer: return "the answer is incomplete";
    case Reject::BadComplement: return "a byte of the answer does not match its complement";
    case Reject::NotDigits: return "the answer holds a value that is not a number";
    case Reject::UnknownStatus: return "the pump sent an unknown status";
    case Reject::UnknownCommand: return "the request is no known command";
    case Reject::BadLayout: return "the request is garbled";
    case Reject::UnknownRegion: return "the pump's region code is not known";
    case Reject::UnknownCommaCode: return "the pump's comma code is not known";
    case Reject::NoPrice: return "the price is not set up";
    case Reject::PriceNotWhole: return "the price has more decimals than the pump takes";
    case Reject::PriceTooWide: return "the price does not fit the pump's price digits";
    }
    // Reached only by a value outside the enum. The switch has no default case, so a compiler can
    // warn when a reason is added without its text.
    return "unknown reason";
}

}  // namespace qem::till::drivers::tokheim
