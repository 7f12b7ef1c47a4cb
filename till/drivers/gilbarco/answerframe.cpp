/*
 * Takes the echo and the end byte off a received answer once its check nibble fits, and puts check
 * and end byte on an answer to be sent.
 */
#include "till/drivers/gilbarco/answerframe.h"

namespace qem::till::drivers::gilbarco {

namespace {
constexpr std::uint8_t AnswerEnd = 0xF0;
}

Result<ByteView> checkedAnswer(ByteView received, std::size_t length)
{
    if (received.size() <= 1) return Reject::NoAnswer;
    // The echo is not counted. Bytes beyond `length`, such as the closing 0xF0, are allowed and
    // ignored.
    if (received.size() - 1 < length) return Reject::ShortAnswer;
    const ByteView answer = received.subspan(1, length);
    // `length` includes the check byte itself, so it must be at least 1.
    if ((answer.back() & 0x0F) != checkNibble(answer.first(length - 1))) return Reject::BadCheck;
    return answer;
}

Bytes sealAnswer(Bytes data)
{
    data.push_back(static_cast<std::uint8_t>(DigitHigh | checkNibble(data)));
    data.push_back(AnswerEnd);
    return data;
}

}  // namespace qem::till::drivers::gilbarco
