// The Gilbarco tag pole over a pty: the address byte from the pump's head and reader, the wait
// and the check rules of [Debug], and the replies refused.

#include "till/drivers/tagreaders/readers/gilbarcotag.h"
#include "till/drivers/tagreaders/readers/tests/readerfixture.h"

#include "testing/simulators/gilbarcotag/tagpole.h"

namespace qem::till::drivers::tagreaders {
namespace {

using qem::testing::simulators::common::TagFault;

// The pump number goes into the expected log prefix and trace as the literal 3, so those texts
// must change with it.
constexpr int polePump = 3;

// Each test starts with pump 3 set to head 1 and reader 3 and with the port already open. The
// address is looked up at the read, so a test may still change `pumps` after this constructor.
class PoleRead : public ReaderTest {
protected:
    PoleRead() : ReaderTest(pole, qem::testing::simulators::gilbarcotag::ServeThreshold)
    {
        pumps[polePump].PumpTagHead = 1;
        pumps[polePump].PumpTagAddress = 3;
        reader.Connect(ReaderPort);
    }

    qem::testing::simulators::gilbarcotag::TagPole pole;
    TfrmGilbarcoTag reader{context};
};

TEST_F(PoleRead, AsksTheHeadAndReaderOfThePumpAndGivesTheTagLastByteFirst)
{
    pole.present(1, 3, "060504030201");
    EXPECT_EQ(read(reader, polePump), "060504030201");
    // The request is a single byte that carries both parts of the address: head 1 and reader 3
    // give 0x23.
    EXPECT_EQ(sentSince(), Bytes{0x23});
    EXPECT_EQ(pausesSince(), std::vector<long>{110});
    EXPECT_TRUE(errorLog.empty());
}

TEST_F(PoleRead, TheWaitAndTheMaskedTraceFollowTheDebugSettingsOfEachRead)
{
    pole.present(1, 3, "060504030201");
    // The reader stays connected while the file is rewritten, so the new wait shows that the
    // settings are taken at each read and not once at Connect.
    writeTillSettings("[Debug]\nGilSleep=150\nShowGTag=1\n");
    EXPECT_EQ(read(reader, polePump), "060504030201");
    EXPECT_EQ(pausesSince(), std::vector<long>{150});
    // Of the twelve tag characters the first eight are masked, so 060504030201 leaves only 0201 in
    // the trace.
    EXPECT_EQ(screen.debugLines, std::vector<std::string>{"3  ********0201"});

    // A wait that is not a number gives the default of 110 ms, not the 150 ms used by the read
    // before.
    writeTillSettings("[Debug]\nGilSleep=soon\n");
    read(reader, polePump);
    EXPECT_EQ(pausesSince(), std::vector<long>{110});
}

// `tag` is what a read must return while the fault lasts. It is not always empty, because a reply
// without its check byte still gives the tag when CRC is off.
struct PoleFaultCase {
    const char* name;
    bool presented;
    std::optional<TagFault> fault;
    const char* settings;
    std::string tag;
    const char* logged;  // nullptr: nothing
};

class PoleFaults : public PoleRead, public ::testing::WithParamInterface<PoleFaultCase> {};

// A refusal goes to the pump's message list each time, and to Error.Log once until the pump's
// reads change; no tag presented is the pole's normal answer and is not logged.
TEST_P(PoleFaults, ARefusedReplyIsNoTagAndIsLoggedOnceUntilAReadChangesIt)
{
    const PoleFaultCase& c = GetParam();
    writeTillSettings(c.settings);
    if (c.presented)
        pole.present(1, 3, "A1B2C3D4E5F6");
    // The fault is set for two replies, so both reads below meet it and the third read gets a
    // sound one.
    if (c.fault)
        pole.failNext(1, 3, *c.fault, 2);
    EXPECT_EQ(read(reader, polePump), c.tag);
    EXPECT_EQ(read(reader, polePump), c.tag);
    const std::string logged = std::string("Pump 3 Gilbarco tag pole: ") + (c.logged ? c.logged : "");
    if (c.logged) {
        // Two equal refusals make one line in the error log but two entries in the message list.
        EXPECT_EQ(errorsWith(logged), 1);
        EXPECT_EQ(screen.messages.size(), 2u);
    } else {
        EXPECT_TRUE(errorLog.empty());
    }
    // The fault was the replies' only: the next read takes the tag, and the fault again is told again.
    if (c.presented) {
        // This good read is what lets the same refusal be logged again. Without it the count below
        // would stay at 1.
        EXPECT_EQ(read(reader, polePump), "A1B2C3D4E5F6");
        if (c.fault)
            pole.failNext(1, 3, *c.fault);
        EXPECT_EQ(read(reader, polePump), c.tag);
        if (c.logged) {
            EXPECT_EQ(errorsWith(logged), 2);
        }
    }
}

// The cases separate two rules: a check byte that arrives must match whether or not CRC is set,
// while CRC=1 also refuses a reply that has none. Silence counts as no tag and is not logged.
INSTANTIATE_TEST_SUITE_P(
    Replies, PoleFaults,
    ::testing::Values(
        PoleFaultCase{"NoTagPresented", false, {}, "", "", nullptr},
        PoleFaultCase{"Silent", true, TagFault::Silent, "", "", nullptr},
        PoleFaultCase{"BadCheckWithCrcOff", true, TagFault::BadCheck, "", "", "the tag reader's check byte does not match"},
        PoleFaultCase{"BadCheckWithCrcOn", true, TagFault::BadCheck, "[Debug]\nCRC=1\n", "",
                      "the tag reader's check byte does not match"},
        PoleFaultCase{"NoCheckByteWithCrcOn", true, TagFault::Short, "[Debug]\nCRC=1\n", "",
                      "the tag reader sent no check byte"},
        PoleFaultCase{"NoCheckByteWithCrcOff", true, TagFault::Short, "", "A1B2C3D4E5F6", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// All zeros is a complete reply that stands for no tag, so it gives an empty string and no error,
// not twelve zeros.
TEST_F(PoleRead, AReplyOfSixZeroBytesIsNoTag)
{
    pole.present(1, 3, "000000000000");
    EXPECT_EQ(read(reader, polePump), "");
    EXPECT_TRUE(errorLog.empty());
}

TEST_F(PoleRead, AHeadOrReaderBeyondTheAddressByteIsRefusedUnasked)
{
    // Head 8 with reader 3 cannot be put into the single request byte, so the read ends with a log
    // line before anything is written to the line.
    pumps[polePump].PumpTagHead = 8;
    EXPECT_EQ(read(reader, polePump), "");
    EXPECT_TRUE(sentSince().empty());
    EXPECT_EQ(errorsWith("does not fit the reader's address byte"), 1);
}

TEST_F(PoleRead, LeftOverBytesAreDroppedBeforeTheRequestAndAClosedPortReadsNothing)
{
    pole.present(1, 3, "060504030201");
    // These three bytes are waiting before the request goes out. If they were kept, they would
    // stand in front of the tag bytes and spoil the reply.
    device.sendToComponent("\x01\x02\x03");
    EXPECT_EQ(read(reader, polePump), "060504030201");

    reader.ClosePort();
    EXPECT_FALSE(reader.portOpen());
    // The result is dropped on purpose: the call moves the mark past the first read's request, so
    // the check below sees only what was sent after the close.
    sentSince();
    EXPECT_EQ(read(reader, polePump), "");
    EXPECT_TRUE(sentSince().empty());
}

}  // namespace
}  // namespace qem::till::drivers::tagreaders
