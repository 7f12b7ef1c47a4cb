/*
 * Packs requests and replies into bytes and unpacks them again. RequestReader collects pieces in
 * buffer_ until the header and the announced text are complete; once it reports Complete or
 * Malformed, that state stays and later bytes are ignored.
 */
#include "platform/ipc/message.h"

#include "platform/ipc/guardaddress.h"

namespace qem::ipc {
namespace {

void appendNumber(QByteArray& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

std::uint32_t numberAt(QByteArrayView bytes, qsizetype offset)
{
    // The cast to unsigned char matters: where char is signed, a byte such as 0xE9 would otherwise
    // widen to 0xFFFFFFE9 and overwrite the higher bytes.
    std::uint32_t value = 0;
    for (qsizetype i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

bool isKnownKind(char kind)
{
    return kind == static_cast<char>(RequestKind::HandOver) || kind == static_cast<char>(RequestKind::Close);
}

}  // namespace

QByteArray encodeRequest(const Request& request)
{
    if (request.text.size() > maxRequestText)
        throw GuardError("the text to hand over is longer than " + std::to_string(maxRequestText) + " bytes");
    QByteArray bytes;
    bytes.append(static_cast<char>(request.kind));
    appendNumber(bytes, static_cast<std::uint32_t>(request.text.size()));
    bytes.append(request.text.data(), static_cast<qsizetype>(request.text.size()));
    return bytes;
}

QByteArray encodeReply(std::int32_t value)
{
    QByteArray bytes;
    appendNumber(bytes, static_cast<std::uint32_t>(value));
    return bytes;
}

std::optional<std::int32_t> decodeReply(QByteArrayView bytes)
{
    if (bytes.size() < replySize)
        return std::nullopt;
    return static_cast<std::int32_t>(numberAt(bytes, 0));
}

RequestReader::State RequestReader::feed(QByteArrayView bytes)
{
    if (state_ != State::Incomplete)
        return state_;
    buffer_.append(bytes);
    if (buffer_.isEmpty())
        return state_;
    // The first byte is enough to refuse a stranger, without waiting for a full header.
    if (!isKnownKind(buffer_[0]))
        return state_ = State::Malformed;
    if (buffer_.size() < headerSize)
        return state_;
    const std::uint32_t length = numberAt(buffer_, 1);
    // Tested before the text is awaited: an announced 65537 is refused as soon as the header is
    // in.
    if (length > maxRequestText)
        return state_ = State::Malformed;
    // A three-byte text, for example, needs 5 + 3 = 8 bytes.
    if (buffer_.size() < headerSize + static_cast<qsizetype>(length))
        return state_;
    request_ = {static_cast<RequestKind>(buffer_[0]), buffer_.mid(headerSize, length).toStdString()};
    buffer_.clear();
    return state_ = State::Complete;
}

}  // namespace qem::ipc
