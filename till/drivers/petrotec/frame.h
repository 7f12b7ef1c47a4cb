#pragma once
// One frame, in either direction: ":", the letter, the address, the data, two check characters,
// CR, LF. The check is the XOR of the letter, address and data bytes as two upper-case
// hexadecimal digits; the till sends "##" in its place in every command but the start-up request.
// Between frames the till answers with one byte: "!" (dealt with) or "?" (not recognised).

#include "till/drivers/petrotec/result.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qem::till::drivers::petrotec {

inline constexpr char FrameStart = ':';
inline constexpr char CarriageReturn = '\r';
inline constexpr char LineFeed = '\n';
inline constexpr std::string_view NoCheck = "##";
inline constexpr char Acknowledge = '!';
inline constexpr char NotRecognised = '?';

// ":", letter, address, two check characters, CR, LF.
inline constexpr std::size_t ShortestFrame = 7;

// The XOR of the codes of every character of `text`, high hexadecimal digit first ("R0": "62").
std::string XorCheck(std::string_view text);

enum class CheckRule {
    Xor,        // the check characters must be the XorCheck
    XorOrNone,  // "##" passes too: the till's commands
    Ignored,    // not examined: the box's check is switched off
};

enum class SendCheck { Xor, None };

// ":" letter address data, the check (XorCheck, or "##" for SendCheck::None), CR LF.
std::string assembleFrame(char letter, char address, std::string_view data, SendCheck check);

// The frame's letter, address and data, once it starts with ":", ends with CR LF, is at least
// ShortestFrame long and its check characters pass `rule`.
Result<std::string_view> checkedFrame(std::string_view frame, CheckRule rule);

// Two upper-case hexadecimal digits per byte ("3A5230..."): how frames are logged.
std::string hexText(std::string_view bytes);

}  // namespace qem::till::drivers::petrotec
