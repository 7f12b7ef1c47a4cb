// The IMD reader over a pty: the handshake and its pauses, the number a head holds until it is let
// go, the tag matching's clear and three reads, and the replies refused.

#include "till/drivers/tagreaders/readers/imdtag.h"
#include "till/drivers/tagreaders/readers/tests/readerfixture.h"

#include "platform/db/database.h"
#include "testing/simulators/imdtag/imdreader.h"

namespace qem::till::drivers::tagreaders {
namespace {

using qem::testing::simulators::common::TagFault;

constexpr int imdPump = 5;
constexpr int imdTag = 65;  // head 0x01

// The PumpConf row must be in place before a read, since the reader finds its head through it. The
// value 65 appears on the line as head byte 0x01.
class ImdRead : public ReaderTest {
protected:
    ImdRead() : ReaderTest(simulator, qem::testing::simulators::imdtag::ServeThreshold)
    {
        setPumpConf(imdPump, imdTag, 1);
        reader.Connect(ReaderPort);
    }

    qem::testing::simulators::imdtag::ImdReader simulator;
    TfrmIMDTag reader{context};
};

TEST_F(ImdRead, TheNumberIs1024TimesTheSumOfTheDataBytesAndTheHeadIsLetGoAfterwards)
{
    // The data bytes add up to 0x10 + 0x20 = 48, and 48 x 1024 = 49152.
    simulator.present(imdTag, {0x10, 0x20});
    EXPECT_EQ(read(reader, imdPump), "49152");
    // A read sends 0x01 twice, whereas a clear sends it once; both end with 06 07 02 FF, which
    // lets the head go.
    EXPECT_EQ(sentSince(), (Bytes{0xFF, 0x01, 0x01, 0x06, 0x07, 0x02, 0xFF}));
    EXPECT_EQ(pausesSince(), (std::vector<long>{50, 200, 50, 5, 10, 10, 10}));
    EXPECT_TRUE(errorLog.empty());
}

TEST_F(ImdRead, AHeadHoldsTheNumberOfATagTakenAwayUntilItIsLetGo)
{
    simulator.present(imdTag, {0x10, 0x20});
    simulator.takeAway(imdTag);
    EXPECT_EQ(read(reader, imdPump), "49152");
    // The first read let the head go and the tag is no longer there, so nothing is left to report.
    EXPECT_EQ(read(reader, imdPump), "");

    simulator.present(imdTag, {0x01});
    simulator.takeAway(imdTag);
    // Drops the bytes of the two reads above, so that the next check covers the clear alone.
    sentSince();
    clear(reader, imdPump);
    EXPECT_EQ(sentSince(), (Bytes{0xFF, 0x01, 0x06, 0x07, 0x02, 0xFF}));
    EXPECT_FALSE(simulator.holdsNumber(imdTag));
    EXPECT_EQ(read(reader, imdPump), "");
}

TEST_F(ImdRead, TheTagMatchingsClearAndThreeReadsGiveATagStillPresented)
{
    simulator.present(imdTag, {0x10, 0x20});
    clear(reader, imdPump);
    std::string third;
    // Only the third result is checked. The clear and the earlier reads each let the head go, yet
    // a tag still in place must be found again.
    for (int time = 0; time < 3; ++time) third = read(reader, imdPump);
    EXPECT_EQ(third, "49152");
}

TEST_F(ImdRead, AHeldNumberWithoutDataIsNoTagAndIsLogged)
{
    simulator.present(imdTag, {0x10, 0x20});
    simulator.failNext(imdTag, TagFault::Short);
    EXPECT_EQ(read(reader, imdPump), "");
    EXPECT_EQ(errorsWith("Pump 5 IMD reader: the tag reader's reply is incomplete"), 1);
    // The closing bytes went all the same.
    const Bytes sent = sentSince();
    // The head must be let go even when its data is refused, so only the last four bytes are
    // compared here.
    EXPECT_EQ(Bytes(sent.end() - 4, sent.end()), (Bytes{0x06, 0x07, 0x02, 0xFF}));
}

TEST_F(ImdRead, ASilentOrRefusingHeadOrAPumpWithoutARowIsNoTagUnlogged)
{
    simulator.present(imdTag, {0x10, 0x20});
    // With either fault the read stops after FF 01: it neither asks for data nor sends the closing
    // bytes, and the pump simply has no tag.
    for (const TagFault fault : {TagFault::Silent, TagFault::Refusal}) {
        simulator.failNext(imdTag, fault);
        EXPECT_EQ(read(reader, imdPump), "");
        EXPECT_EQ(sentSince(), (Bytes{0xFF, 0x01}));
    }

    // This comes last because the loop above needs the row. Without a row there is no head to
    // address, so nothing is sent.
    removePumpConf(imdPump);
    EXPECT_EQ(read(reader, imdPump), "");
    EXPECT_TRUE(sentSince().empty());
    EXPECT_TRUE(errorLog.empty());
}

TEST_F(ImdRead, AConfigurationThatCannotBeReadIsLoggedWithTheReadersCodes)
{
    // A missing table is an error, unlike a missing row, which is passed over in silence. The read
    // and the clear each log their own code.
    db::Database::fromAlias("ConfigData").deleteTable("PumpConf");
    EXPECT_EQ(read(reader, imdPump), "");
    clear(reader, imdPump);
    EXPECT_EQ(errorLog, (std::vector<std::string>{" Code(700) - ImdTag Receive", " Code(701) - ImdTag - Clear Number"}));
}

}  // namespace
}  // namespace qem::till::drivers::tagreaders
