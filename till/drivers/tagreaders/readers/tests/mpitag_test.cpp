// The MPI reader over a pty: the request from the pump's PumpConf row, the echo it must see
// before it takes a reply, its trace, and the replies refused.

#include "till/drivers/tagreaders/readers/mpitag.h"
#include "till/drivers/tagreaders/readers/tests/readerfixture.h"

#include "testing/simulators/mpitag/mpireader.h"

namespace qem::till::drivers::tagreaders {
namespace {

using qem::testing::simulators::common::TagFault;

constexpr int mpiPump = 2;

// Pump 2 is given reader address 5 and head 3, which together make the address byte 0x25 that the
// tests expect.
class MpiRead : public ReaderTest {
protected:
    MpiRead() : ReaderTest(simulator, qem::testing::simulators::mpitag::ServeThreshold)
    {
        setPumpConf(mpiPump, 5, 3);
        reader.Connect(ReaderPort);
    }

    qem::testing::simulators::mpitag::MpiReader simulator;
    TfrmMPITag reader{context};
};

TEST_F(MpiRead, SendsUTheAddressAndItsComplementAndTakesTheTagAfterTheEcho)
{
    simulator.present(5, 3, "060504030201");
    EXPECT_EQ(read(reader, mpiPump), "060504030201");
    // The address is sent twice, plain and inverted: 0x25 is 37, and 255 - 37 = 218, which is
    // 0xDA.
    EXPECT_EQ(sentSince(), (Bytes{0x55, 0x25, 0xDA}));
    EXPECT_EQ(pausesSince(), std::vector<long>{500});
    EXPECT_TRUE(errorLog.empty());
}

TEST_F(MpiRead, WithDebugMpiTheMessageListTracesTheAddressTheMaskedTagAndTheClose)
{
    settings.DebugMpi = true;
    simulator.present(5, 3, "060504030201");
    read(reader, mpiPump);
    reader.ClosePort();
    // The address is traced in two steps, the head part 32 and then 32 + 5 = 37, and the pair
    // appears twice in one read. The lines made by the close carry 0 in place of a pump number,
    // since closing belongs to no pump.
    EXPECT_EQ(screen.messages,
              (std::vector<std::string>{"2: Head - 32", "2: Send - 37", "2: Head - 32", "2: Send - 37",
                                        "2: Return Tag - ********0201", "0: Stop MPI Command", "0: "}));
    EXPECT_FALSE(reader.portOpen());
}

struct MpiFaultCase {
    const char* name;
    bool presented;
    std::optional<TagFault> fault;
    const char* logged;  // nullptr: nothing
};

class MpiFaults : public MpiRead, public ::testing::WithParamInterface<MpiFaultCase> {};

// Each fault spoils one reply, so the second read must return the tag. That proves a refusal
// leaves nothing behind on the line or in the reader that would upset the next request.
TEST_P(MpiFaults, ARefusedReplyIsNoTagAndIsLogged)
{
    const MpiFaultCase& c = GetParam();
    if (c.presented)
        simulator.present(5, 3, "A1B2C3D4E5F6");
    if (c.fault)
        simulator.failNext(5, 3, *c.fault);
    EXPECT_EQ(read(reader, mpiPump), "");
    if (c.logged)
        EXPECT_EQ(errorsWith(std::string("Pump 2 MPI reader: ") + c.logged), 1);
    else
        EXPECT_TRUE(errorLog.empty());
    if (c.presented) {
        EXPECT_EQ(read(reader, mpiPump), "A1B2C3D4E5F6");
    }
}

// Here silence is logged, because this reader answers even when no tag is presented. A missing tag
// and a missing reader can therefore be told apart, and only the second is an error.
INSTANTIATE_TEST_SUITE_P(
    Replies, MpiFaults,
    ::testing::Values(MpiFaultCase{"NoTagPresented", false, {}, nullptr},
                      MpiFaultCase{"Short", true, TagFault::Short, "the tag reader's reply is incomplete"},
                      MpiFaultCase{"EchoSpoilt", true, TagFault::BadCheck, "the tag reader did not echo the request"},
                      MpiFaultCase{"Silent", true, TagFault::Silent, "no answer from the reader"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MpiRead, ASilentReaderIsLoggedOncePerPumpUntilItAnswers)
{
    // Three silent replies cover the loop below exactly, so the fourth read is the first to be
    // answered.
    simulator.failNext(5, 3, TagFault::Silent, 3);
    for (int time = 0; time < 3; ++time) EXPECT_EQ(read(reader, mpiPump), "");
    EXPECT_EQ(errorsWith("no answer from the reader"), 1);
    // An answer without a tag is enough to end the silence, so the next silent reply counts as new
    // and is logged again.
    EXPECT_EQ(read(reader, mpiPump), "") << "no tag presented: answered";
    simulator.failNext(5, 3, TagFault::Silent);
    read(reader, mpiPump);
    EXPECT_EQ(errorsWith("no answer from the reader"), 2);
    EXPECT_EQ(errorLog.size(), 2u);
}

TEST_F(MpiRead, APumpWithoutARowOrWithAReaderBeyondFifteenSendsNothing)
{
    removePumpConf(mpiPump);
    EXPECT_EQ(read(reader, mpiPump), "");
    EXPECT_TRUE(errorLog.empty());

    // Reader 16 is the first value past the limit of 15. Unlike the missing row, this one is
    // logged.
    setPumpConf(4, 16, 1);
    EXPECT_EQ(read(reader, 4), "");
    EXPECT_EQ(errorsWith("does not fit the reader's address byte"), 1);
    // Checked once at the end, so it covers both the read without a row and the refused address.
    EXPECT_TRUE(sentSince().empty());
}

TEST_F(MpiRead, LeftOverBytesOnTheLineAreNotTakenForTheEcho)
{
    simulator.present(5, 3, "060504030201");
    // The stray bytes reach the line before the request. Taken as the start of the reply, they
    // would fail the echo check and cost the tag.
    device.sendToComponent("\x06\x07");
    EXPECT_EQ(read(reader, mpiPump), "060504030201");
}

}  // namespace
}  // namespace qem::till::drivers::tagreaders
