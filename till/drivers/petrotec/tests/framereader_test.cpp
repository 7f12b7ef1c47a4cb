// Reassembly of frames from the line: several in one read, one split over many, noise around
// them, and resynchronising on the next ":" after a frame is complete or broken off.

#include "till/drivers/petrotec/frame.h"
#include "till/drivers/petrotec/framereader.h"

#include <gtest/gtest.h>

#include <ostream>

namespace qem::till::drivers::petrotec {

// It stands outside the unnamed namespace so that googletest finds it by the argument's own
// namespace. Hex keeps CR and LF visible in failures.
void PrintTo(const LineItem& item, std::ostream* out) { *out << static_cast<int>(item.kind) << ":" << hexText(item.bytes); }

namespace {

using Kind = LineItem::Kind;

// These samples carry their true checks, though the reader splits on the colon, CR LF and length
// alone.
const std::string Call = ":AB231\r\n";
const std::string DeliveryStart = ":CA02\r\n";
const std::string Sale = ":EA0200020000135\r\n";

LineItem frame(const std::string& bytes) { return {Kind::Frame, bytes}; }
LineItem broken(const std::string& bytes) { return {Kind::BrokenFrame, bytes}; }

struct ReaderCase {
    const char* name;
    std::string bytes;
    std::vector<LineItem> items;
};

// It holds no colon or CR, so only the length limit can end the frame. It must stay above
// LineCases, which copies from it while globals are initialised in order.
const std::string LongNoise(FrameReader::LongestFrame + 10, '7');

// Items are listed in the order they must come out. In the second case the explicit length 5 keeps
// the zero byte inside the noise. The overlong frame is handed out with exactly LongestFrame
// bytes, colon included. A "!" after a colon belongs to the frame.
const ReaderCase LineCases[] = {
    {"ThreeFramesInOneRead", Call + DeliveryStart + Sale, {frame(Call), frame(DeliveryStart), frame(Sale)}},
    {"BytesBeforeTheFirstColonAreDropped", std::string("x\0\r\n9", 5) + Call, {frame(Call)}},
    {"AStrayCrLfAfterAFrameCompletesNothing", Call + "\r\n" + "12\r\n" + Sale, {frame(Call), frame(Sale)}},
    {"AColonBeforeTheEndBreaksTheFrameOffAndStartsTheNext", ":EA02000" + Sale,
     {broken(":EA02000"), frame(Sale)}},
    {"ACrWithoutItsLfBreaksTheFrameAndTheRestUpToTheNextColonIsDropped", ":AB2\r31\r\n" + Call,
     {broken(":AB2\r3"), frame(Call)}},
    {"AFrameLongerThanAnyOfTheLineBreaksOffAndIsDroppedToTheNextColon", ":" + LongNoise + "\r\n" + Call,
     {broken(":" + LongNoise.substr(0, FrameReader::LongestFrame - 1)), frame(Call)}},
    {"TheTillsAnswersCountOnlyBetweenFrames", "!" + Call + "?:PA!##\r\n",
     {{Kind::Acknowledge, "!"}, frame(Call), {Kind::NotRecognised, "?"}, frame(":PA!##\r\n")}},
    {"AnUnfinishedFrameWaitsForMoreBytes", Call + ":EA0200", {frame(Call)}},
};

void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.name; }

class ReaderCases : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderCases, InOneRead)
{
    FrameReader reader;
    EXPECT_EQ(reader.read(GetParam().bytes), GetParam().items);
}

// However the bytes are split across reads, the same items come out in the same order.
TEST_P(ReaderCases, SplitAcrossReads)
{
    const std::string& bytes = GetParam().bytes;
    // Chunks of one byte put a read boundary everywhere, also between CR and LF.
    for (std::size_t chunk : {1, 2, 3, 5, 7}) {
        // A reader keeps an unfinished frame between reads, so each chunk size needs a fresh one.
        FrameReader reader;
        std::vector<LineItem> items;
        for (std::size_t at = 0; at < bytes.size(); at += chunk) {
            // substr shortens the last chunk by itself when fewer bytes remain.
            const auto read = reader.read(std::string_view(bytes).substr(at, chunk));
            items.insert(items.end(), read.begin(), read.end());
        }
        EXPECT_EQ(items, GetParam().items) << "chunks of " << chunk;
    }
}

// The case names become test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Line, ReaderCases, ::testing::ValuesIn(LineCases),
                         [](const ::testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

TEST(FrameReaderEdge, AFrameOfTheLongestLengthStillCompletes)
{
    // One colon, LongestFrame - 3 zeros and CR LF add up to the limit exactly, which must still
    // count as a frame.
    const std::string longest = ":" + std::string(FrameReader::LongestFrame - 3, '0') + "\r\n";
    ASSERT_EQ(longest.size(), FrameReader::LongestFrame);
    FrameReader reader;
    EXPECT_EQ(reader.read(longest), std::vector<LineItem>{frame(longest)});
}

TEST(FrameReaderEdge, TheRestOfABrokenFrameIsReadOnlyFromTheNextColon)
{
    FrameReader reader;
    // The byte that came in place of LF is handed out with the broken frame, not kept for the
    // next.
    EXPECT_EQ(reader.read(":AB2\rX"), std::vector<LineItem>{broken(":AB2\rX")});
    // The skipping lasts across reads: this CR LF completes nothing because no colon came first.
    EXPECT_TRUE(reader.read("31\r\n").empty());
    EXPECT_EQ(reader.read(Call), std::vector<LineItem>{frame(Call)});
}

}  // namespace
}  // namespace qem::till::drivers::petrotec
