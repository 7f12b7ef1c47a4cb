// The Mivotag reader over a pty: the request byte, the signed number of the reply, and the
// replies refused.

#include "till/drivers/tagreaders/readers/mivotag.h"
#include "till/drivers/tagreaders/readers/tests/readerfixture.h"

#include "testing/simulators/mivotag/mivoreader.h"

namespace qem::till::drivers::tagreaders {
namespace {

using qem::testing::simulators::common::TagFault;

constexpr int mivoPump = 7;

// The tag value 0x107 is wider than one byte on purpose, so that the tests can tell the whole
// value from the low byte that goes out on the line.
class MivoRead : public ReaderTest {
protected:
    MivoRead() : ReaderTest(simulator, qem::testing::simulators::mivotag::ServeThreshold)
    {
        setPumpConf(mivoPump, 0x107, 0);
        reader.Connect(ReaderPort);
    }

    qem::testing::simulators::mivotag::MivoReader simulator;
    TfrmMivoTag reader{context};
};

TEST_F(MivoRead, SendsTheLowByteOfTheTagAndGivesTheReplysNumberInDecimal)
{
    // The negative number shows that the reply is taken as signed. Each pass checks only its own
    // request and pause, because sentSince and pausesSince move their marks on every call.
    for (const auto& [number, text] : {std::pair{123456, "123456"}, {-2, "-2"}}) {
        simulator.present(0x107, number);
        EXPECT_EQ(read(reader, mivoPump), text);
        EXPECT_EQ(sentSince(), Bytes{0x07});
        EXPECT_EQ(pausesSince(), std::vector<long>{100});
    }
    EXPECT_TRUE(errorLog.empty());
}

TEST_F(MivoRead, AShortReplyIsRefusedAndLoggedSilenceIsNoTag)
{
    simulator.present(0x107, 123456);
    simulator.failNext(0x107, TagFault::Short);
    EXPECT_EQ(read(reader, mivoPump), "");
    EXPECT_EQ(errorsWith("Pump 7 Mivotag reader: the tag reader's reply is incomplete"), 1);

    simulator.failNext(0x107, TagFault::Silent);
    EXPECT_EQ(read(reader, mivoPump), "");
    // The count is still 1 from the short reply, so the silent one added nothing to the log.
    EXPECT_EQ(errorLog.size(), 1u);
    // The faults touched one reply each, and the tag presented at the start is still there to be
    // read.
    EXPECT_EQ(read(reader, mivoPump), "123456");
}

}  // namespace
}  // namespace qem::till::drivers::tagreaders
