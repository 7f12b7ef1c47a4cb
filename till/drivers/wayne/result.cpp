/*
 * Turns a refusal reason into fixed English text. The views point at string literals, so they stay
 * valid for the whole run and the caller has nothing to keep alive.
 */
#include "till/drivers/wayne/result.h"

namespace qem::till::drivers::wayne {

std::string_view describe(Reject reason)
{
    // Every enumerator has a case and there is no default, so a compiler that warns about
    // unhandled enumerators can point out a reason added without a text.
    switch (reason) {
    case Reject::PumpNotOnLine: return "the pump number has no address on the Wayne line";
    case Reject::HoseNotOnLine: return "the hose number has no place on the Wayne line";
    case Reject::NoReply: return "no reply from the pump";
    case Reject::ShortReply: return "the reply is incomplete";
    case Reject::BadLayout: return "the frame is garbled";
    case Reject::BadComplement: return "a byte of the frame does not match its complement";
    case Reject::WrongAddress: return "the reply came from another pump";
    case Reject::UnknownStatus: return "the pump sent an unknown status code";
    case Reject::NotDigits: return "the reply holds a value that is not a number";
    case Reject::PriceOutOfRange: return "the price does not fit the pump's price field";
    case Reject::PriceTooPrecise: return "the price has more decimals than the pump takes";
    case Reject::UnknownCommaCode: return "the pump's comma code is not 1 or 2";
    case Reject::PresetOutOfRange: return "the preset does not fit the pump's preset field";
    }
    // Reached only by a value cast to Reject that matches no enumerator.
    return "unknown reason";
}

}  // namespace qem::till::drivers::wayne
