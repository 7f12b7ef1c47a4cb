/*
 * Checks the byte format without a socket, by feeding encoded or handmade bytes to a RequestReader
 * and by decoding encoded replies. The cases centre on the edges: split input, the length limit,
 * input after the end and negative numbers.
 */
#include "platform/ipc/message.h"

#include "platform/ipc/guardaddress.h"

#include <gtest/gtest.h>

#include <string>

namespace qem::ipc {
namespace {

using State = RequestReader::State;

TEST(RequestReader, GathersARequestArrivingOneByteAtATime)
{
    // The length is given because a string built from the bare literal would stop at the first
    // NUL.
    const std::string text("C:\\QemPos\\a b\0\xE9", 16);  // blanks, a NUL and a non-ASCII byte survive
    const QByteArray bytes = encodeRequest({RequestKind::HandOver, text});
    RequestReader reader;
    // Header and text make 5 + 16 = 21 bytes, so the first 20 must leave the request incomplete.
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
        ASSERT_EQ(reader.feed(bytes.sliced(i, 1)), State::Incomplete) << "after byte " << i;
    ASSERT_EQ(reader.feed(bytes.sliced(bytes.size() - 1)), State::Complete);
    EXPECT_EQ(reader.request().kind, RequestKind::HandOver);
    EXPECT_EQ(reader.request().text, text);
}

TEST(RequestReader, EmptyTextIsARequestOfItsOwn)
{
    RequestReader reader;
    // With a length of 0 the five header bytes are the whole request.
    ASSERT_EQ(reader.feed(encodeRequest({RequestKind::Close, {}})), State::Complete);
    EXPECT_EQ(reader.request().kind, RequestKind::Close);
    EXPECT_EQ(reader.request().text, "");
}

TEST(RequestReader, RefusesWhatIsNotARequestOfOurs)
{
    // Explicit sizes keep the NUL bytes. The third case announces 0x00010001 = 65537, one above
    // the limit; the last announces 4294967295, which must not be taken for a small or negative
    // length.
    const struct {
        const char* fault;
        QByteArray bytes;
    } cases[] = {
        {"unknown kind", QByteArray("X\0\0\0\0", 5)},
        {"unknown kind, nothing after it", QByteArray("x")},
        {"announced text too long", QByteArray("H\x00\x01\x00\x01", 5)},
        {"announced length wraps round", QByteArray("H\xFF\xFF\xFF\xFF", 5)},
    };
    for (const auto& c : cases) {
        RequestReader reader;
        EXPECT_EQ(reader.feed(c.bytes), State::Malformed) << c.fault;
        // A valid request afterwards must not revive a reader that has refused its input.
        EXPECT_EQ(reader.feed(encodeRequest({RequestKind::Close, {}})), State::Malformed) << c.fault << ": stays refused";
    }
}

TEST(RequestReader, BytesAfterACompleteRequestDoNotMakeASecondOne)
{
    RequestReader reader;
    // Both requests arrive in one piece; the announced length of 5 ends the text after "first".
    ASSERT_EQ(reader.feed(encodeRequest({RequestKind::HandOver, "first"}) + encodeRequest({RequestKind::Close, {}})),
              State::Complete);
    EXPECT_EQ(reader.feed(encodeRequest({RequestKind::Close, {}})), State::Complete);
    EXPECT_EQ(reader.request().kind, RequestKind::HandOver);
    EXPECT_EQ(reader.request().text, "first");
}

TEST(RequestEncoding, TextLongerThanTheLimitIsNotSent)
{
    // The limit itself, 65536 bytes, is still allowed.
    EXPECT_NO_THROW(encodeRequest({RequestKind::HandOver, std::string(maxRequestText, 'a')}));
    EXPECT_THROW(encodeRequest({RequestKind::HandOver, std::string(maxRequestText + 1, 'a')}), GuardError);
}

TEST(Reply, KeepsSignAndWaitsForAllItsBytes)
{
    for (const std::int32_t value : {1, 0, -1, 0x7FFFFFFF}) {
        const QByteArray bytes = encodeReply(value);
        // Three of the four bytes must give no value rather than a partial number.
        EXPECT_EQ(decodeReply(bytes.first(bytes.size() - 1)), std::nullopt) << value;
        EXPECT_EQ(decodeReply(bytes), value);
    }
}

}  // namespace
}  // namespace qem::ipc
