#pragma once
// What travels over a guard's socket: one request per connection, answered by one number.
// A request is its kind (one byte), the length of its text (four bytes, most significant first)
// and the text; the answer is a signed four-byte number, most significant byte first.

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace qem::ipc {

enum class RequestKind : char {
    HandOver = 'H',  // a later start hands over its first argument
    Close = 'C',     // another program asks the running one to close
};

struct Request {
    RequestKind kind;
    std::string text;
};

// A command-line argument fits with room to spare; anything longer is not a request of ours.
inline constexpr std::size_t maxRequestText = 64 * 1024;
inline constexpr qsizetype replySize = 4;

// Throws GuardError for a text longer than maxRequestText.
QByteArray encodeRequest(const Request& request);
QByteArray encodeReply(std::int32_t value);

// The answer, once all its bytes are there.
std::optional<std::int32_t> decodeReply(QByteArrayView bytes);

// Gathers one request from the bytes as they arrive, in pieces of any size.
class RequestReader {
public:
    enum class State { Incomplete, Complete, Malformed };

    // Bytes past a complete request are not looked at.
    State feed(QByteArrayView bytes);
    const Request& request() const { return request_; }

private:
    static constexpr qsizetype headerSize = 5;

    State state_ = State::Incomplete;
    QByteArray buffer_;
    Request request_{RequestKind::HandOver, {}};
};

}  // namespace qem::ipc
