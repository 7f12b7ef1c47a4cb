/*
 * Wraps data into a frame and unwraps it again, with one XOR routine serving both directions so
 * that they cannot drift apart. Unwrapping tests length, then markers, then check, and reports the
 * first that fails.
 */
#include "till/drivers/petrotec/frame.h"

namespace qem::till::drivers::petrotec {
namespace {

constexpr std::string_view UpperHexDigits = "0123456789ABCDEF";
constexpr std::size_t CheckAndEnd = 4;  // two check characters, CR, LF

void appendHex(std::string& out, unsigned char byte)
{
    out.push_back(UpperHexDigits[byte >> 4]);
    out.push_back(UpperHexDigits[byte & 0x0F]);
}

}  // namespace

std::string XorCheck(std::string_view text)
{
    unsigned char check = 0;
    for (char c : text) check ^= static_cast<unsigned char>(c);
    std::string out;
    appendHex(out, check);
    return out;
}

std::string assembleFrame(char letter, char address, std::string_view data, SendCheck check)
{
    std::string frame{FrameStart, letter, address};
    frame.append(data);
    // The sum starts after ":" and is taken before the check and line end are appended.
    frame.append(check == SendCheck::Xor ? XorCheck(std::string_view(frame).substr(1)) : std::string(NoCheck));
    frame.push_back(CarriageReturn);
    frame.push_back(LineFeed);
    return frame;
}

Result<std::string_view> checkedFrame(std::string_view frame, CheckRule rule)
{
    // Must come first: the positions below are counted back from the end and would wrap round on a
    // shorter frame.
    if (frame.size() < ShortestFrame) return Reject::ShortFrame;
    if (frame.front() != FrameStart || frame[frame.size() - 2] != CarriageReturn || frame.back() != LineFeed)
        return Reject::BadFrame;
    // For ":R062" with CR LF, 7 bytes, this takes 7 - 1 - 4 = 2 bytes: "R0".
    const std::string_view covered = frame.substr(1, frame.size() - 1 - CheckAndEnd);
    const std::string_view check = frame.substr(frame.size() - CheckAndEnd, NoCheck.size());
    const bool passes = rule == CheckRule::Ignored || check == XorCheck(covered) ||
                        (rule == CheckRule::XorOrNone && check == NoCheck);
    if (!passes) return Reject::BadCheck;
    // A view into the caller's bytes, valid no longer than they are.
    return covered;
}

std::string hexText(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) appendHex(out, static_cast<unsigned char>(c));
    return out;
}

}  // namespace qem::till::drivers::petrotec
