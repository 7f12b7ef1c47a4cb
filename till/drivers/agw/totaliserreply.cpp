/*
 * Turns a pump's totaliser reply into litres and builds the same reply from a count. Both
 * directions take their byte positions from one layout chosen by dispenser type, so a change to a
 * layout moves the reader and the writer together.
 */
#include "till/drivers/agw/totaliserreply.h"

namespace qem::till::drivers::agw {
namespace {

struct TotaliserLayout {
    std::size_t unused;
    int width;
    std::size_t spare;
    double perLitre;
};

constexpr TotaliserLayout SingleHoseTotaliser{1, 7, 2, 10.0};
constexpr TotaliserLayout MultiHoseTotaliser{2, 6, 4, 1.0};

const TotaliserLayout& layoutOf(Dispenser dispenser)
{
    return dispenser == Dispenser::SingleHose ? SingleHoseTotaliser : MultiHoseTotaliser;
}

}  // namespace

Result<double> decodeTotaliserReply(ByteView received, Dispenser dispenser)
{
    const Result<ByteView> body = replyBody(received, TotaliserReplyWaiting);
    if (!body) return body.reason();
    const TotaliserLayout& layout = layoutOf(dispenser);
    // At least 10 body bytes are present here and both layouts end their digits at byte 8, so the
    // subspan stays inside. A wider field needs the gate raised with it.
    const auto digits = readDigits(body->subspan(layout.unused, static_cast<std::size_t>(layout.width)));
    if (!digits) return Reject::NotDigits;
    // `perLitre` is a double, so the tenths survive: 1234567 / 10.0 gives 123456.7.
    return *digits / layout.perLitre;
}

Bytes totaliserReply(Dispenser dispenser, std::uint32_t digits)
{
    const TotaliserLayout& layout = layoutOf(dispenser);
    Bytes body(layout.unused, DigitHigh);
    appendDigits(body, digits, layout.width);
    body.insert(body.end(), layout.spare, DigitHigh);
    return body;
}

}  // namespace qem::till::drivers::agw
