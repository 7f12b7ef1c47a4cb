// The tag readers' frames: the address bytes, the tag numbers each reader's reply gives, and the
// replies refused rather than taken for a tag.

#include "domain/tagframes/imdframes.h"
#include "domain/tagframes/mivoframes.h"
#include "domain/tagframes/mpiframes.h"
#include "domain/tagframes/poleframes.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace qem::domain::tagframes {
namespace {

// The accepted tag, or the reason of a refusal.
struct Reading {
    // The helpers below set exactly one of the two fields. An empty text here is an accepted reply
    // without a tag, which differs from no value at all.
    std::optional<std::string> tag;
    std::optional<Reject> reason;

    friend bool operator==(const Reading&, const Reading&) = default;
};

// Turns the codec's result into a value that can be compared and printed, so one EXPECT_EQ covers
// both the accepted and the refused outcome.
Reading reading(const Result<std::string>& result)
{
    return result ? Reading{*result, {}} : Reading{{}, result.reason()};
}

Reading tag(std::string text) { return {std::move(text), {}}; }
Reading refused(Reject reason) { return {{}, reason}; }

// GoogleTest finds this by argument-dependent lookup and calls it when an expectation fails.
// Without a tag it dereferences the reason, so a Reading with neither field set must not get here.
void PrintTo(const Reading& r, std::ostream* out)
{
    *out << (r.tag ? "tag \"" + *r.tag + "\"" : "refused: " + std::string(describe(*r.reason)));
}

TEST(PoleAddress, HeadInTheTopThreeBitsReaderInTheLowFive)
{
    EXPECT_EQ(*pole::addressByte(1, 3), 0x23);
    // Both fields at work: 4 << 5 is 0x80, and reader 31 fills the low five bits with 0x1F, which
    // makes 0x9F.
    EXPECT_EQ(*pole::addressByte(4, 31), 0x9F);
    EXPECT_EQ(*pole::addressByte(0, 0), 0x00);
    EXPECT_EQ(pole::readAddressByte(0x9F).head, 4);
    EXPECT_EQ(pole::readAddressByte(0x9F).reader, 31);
    // Each pair breaks one bound. Head 8 would shift to 0x100 and lose its bit in the cast to a
    // byte, so it has to be refused before packing.
    for (const auto& [head, reader] : {std::pair{8, 0}, {-1, 3}, {1, 32}, {1, -1}})
        EXPECT_EQ(pole::addressByte(head, reader).reason(), Reject::AddressOutOfRange) << head << "/" << reader;
}

struct PoleCase {
    const char* name;
    Bytes reply;
    // Decides the outcome only for the six-byte replies in the list below.
    pole::CheckRule rule;
    Reading expected;
};

class PoleReply : public ::testing::TestWithParam<PoleCase> {};

TEST_P(PoleReply, GivesTheTagLastByteFirstOnlyWhenItsCheckHolds)
{
    EXPECT_EQ(reading(pole::decodeReply(GetParam().reply, GetParam().rule)), GetParam().expected);
}

using pole::CheckRule;
// The bytes 1 to 6 add up to 21, which is 0x15, so 0x16 is a check that is off by one. The last
// argument makes the case name part of the test name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, PoleReply,
    ::testing::Values(
        PoleCase{"SoundCheck", {1, 2, 3, 4, 5, 6, 0x15}, CheckRule::WhenSent, tag("060504030201")},
        PoleCase{"SoundCheckRequired", {1, 2, 3, 4, 5, 6, 0x15}, CheckRule::Required, tag("060504030201")},
        PoleCase{"BadCheckRequired", {1, 2, 3, 4, 5, 6, 0x16}, CheckRule::Required, refused(Reject::BadCheck)},
        // A check byte that came is verified even with the check switched off.
        PoleCase{"BadCheckNotRequired", {1, 2, 3, 4, 5, 6, 0x16}, CheckRule::WhenSent, refused(Reject::BadCheck)},
        PoleCase{"NoCheckRequired", {1, 2, 3, 4, 5, 6}, CheckRule::Required, refused(Reject::MissingCheck)},
        PoleCase{"NoCheckNotRequired", {1, 2, 3, 4, 5, 6}, CheckRule::WhenSent, tag("060504030201")},
        PoleCase{"CheckWrapsAtAByte", {0xFF, 0xFF, 0x01, 0x00, 0x00, 0xAB, 0xAA}, CheckRule::Required,
                 tag("AB000001FFFF")},
        PoleCase{"AllZerosIsNoTag", {0, 0, 0, 0, 0, 0, 0}, CheckRule::Required, tag("")},
        PoleCase{"Short", {1, 2, 3, 4, 5}, CheckRule::WhenSent, refused(Reject::ShortReply)},
        PoleCase{"Nothing", {}, CheckRule::WhenSent, refused(Reject::ShortReply)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PoleReply, ThePoleSendsTheTagBytesWithTheirCheck)
{
    // Starting from the text proves the order on the wire too: the last pair of digits, 01, is
    // sent first.
    EXPECT_EQ(pole::reply(sixByteTagBytes("060504030201")), (Bytes{1, 2, 3, 4, 5, 6, 0x15}));
}

TEST(MpiRequest, ReaderInTheLowNibbleHeadOffsetInTheHighThenTheComplement)
{
    // Head 3 gives 0x20 and reader 5 the low nibble, so the address is 0x25; its complement is
    // 0xFF - 0x25 = 0xDA.
    EXPECT_EQ(mpi::request(*mpi::addressByte(5, 3)), (Bytes{0x55, 0x25, 0xDA}));
    // Heads 0 and 5 are not refused: they share offset 0x00 with head 1.
    for (const auto& [head, offset] : {std::pair{1, 0x00}, {2, 0x10}, {3, 0x20}, {4, 0x30}, {0, 0x00}, {5, 0x00}})
        EXPECT_EQ(mpi::headOffset(head), offset) << "head " << head;
    // Reader 16 needs a fifth bit, which would run into the head's nibble.
    EXPECT_EQ(mpi::addressByte(16, 1).reason(), Reject::AddressOutOfRange);
    EXPECT_EQ(mpi::readRequest(Bytes{0x55, 0x25, 0xDA}), 0x25);
    // One request has a wrong complement and the next a wrong start byte; either alone makes
    // readRequest return nothing.
    EXPECT_EQ(mpi::readRequest(Bytes{0x55, 0x25, 0xDB}), std::nullopt);
    EXPECT_EQ(mpi::readRequest(Bytes{0x54, 0x25, 0xDA}), std::nullopt);
}

TEST(MpiReply, SixTagBytesLastFirstTheSeventhNotExamined)
{
    // The six tag bytes add up to 0x4C5, so a sum check would want 0xC5; the 0x99 is accepted all
    // the same.
    EXPECT_EQ(reading(mpi::decodeReply(Bytes{0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 0x99})), tag("F6E5D4C3B2A1"));
    // No tag is decided by the first six bytes alone, so the 0x12 after them changes nothing.
    EXPECT_EQ(reading(mpi::decodeReply(Bytes{0, 0, 0, 0, 0, 0, 0x12})), tag(""));
    EXPECT_EQ(reading(mpi::decodeReply(Bytes{0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6})), refused(Reject::ShortReply));
}

TEST(ImdNumber, TheSumOfTheDataBytesTimes1024)
{
    // Both expectations agree with subtracting 64 within one byte: 65 gives 0x01, and 0 wraps
    // round to 0xC0.
    EXPECT_EQ(imd::addressByte(65), 0x01);
    EXPECT_EQ(imd::addressByte(0), 0xC0);
    // 0x10 + 0x20 is 48, and 48 * 1024 is 49152.
    EXPECT_EQ(reading(imd::decodeNumber(Bytes{0x10, 0x20})), tag("49152"));
    EXPECT_EQ(reading(imd::decodeNumber(Bytes{0x00})), tag("0"));
    // Two different tags, one number: the form the stored tags hold.
    EXPECT_EQ(reading(imd::decodeNumber(Bytes{0x20, 0x10})), tag("49152"));
    // A held number whose data never came is no tag (it used to read as "0").
    EXPECT_EQ(reading(imd::decodeNumber(Bytes{})), refused(Reject::ShortReply));
}

TEST(MivoReply, BytesThreeToSixAreASigned32BitNumber)
{
    // Only the low byte of 0x105 is kept; the number is not refused for being too large.
    EXPECT_EQ(mivo::requestByte(0x105), 0x05);
    // Counted from one, bytes three to six are 00 01 E2 40, high byte first: 0x1E240 is 123456.
    EXPECT_EQ(reading(mivo::decodeReply(Bytes{0x02, 0x07, 0x00, 0x01, 0xE2, 0x40, 0x03, 0x0D, 0x0A})), tag("123456"));
    // FF FF FF FE reads as -2 in two's complement. The other five bytes are zero here, unlike in
    // the case above, and the reply is still accepted.
    EXPECT_EQ(reading(mivo::decodeReply(Bytes{0, 0, 0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0})), tag("-2"));
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot
    // be written as one negated int literal.
    EXPECT_EQ(reading(mivo::decodeReply(mivo::reply(7, -2147483647 - 1))), tag("-2147483648"));
    // All four number bytes are present, but the reply is one byte short of nine and is refused.
    EXPECT_EQ(reading(mivo::decodeReply(Bytes{0x02, 0x07, 0x00, 0x01, 0xE2, 0x40, 0x03, 0x0D})),
              refused(Reject::ShortReply));
}

TEST(SixByteTag, TextAndBytesRoundTripAndBadTextIsRefused)
{
    EXPECT_EQ(sixByteTag(sixByteTagBytes("00A1B2C3D4E5")), "00A1B2C3D4E5");
    // The first three have the wrong length: none, eleven and thirteen digits. The last has twelve
    // characters, but G is no hex digit.
    for (const char* bad : {"", "0A1B2C3D4E5", "00A1B2C3D4E5F", "00A1B2C3D4EG"})
        EXPECT_THROW(sixByteTagBytes(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace qem::domain::tagframes
