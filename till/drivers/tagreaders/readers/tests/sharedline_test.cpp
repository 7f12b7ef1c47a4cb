// The Gilbarco tag pole on the Gilbarco loop's own line: the host lends the pole the loop's port
// for a read, the line runs at the pole's settings meanwhile, and the pumps never take the pole's
// address byte for a command.

#include "till/drivers/tagreaders/readers/gilbarcotag.h"
#include "till/drivers/tagreaders/readers/tests/readerfixture.h"

#include "testing/simulators/common/sharedline.h"
#include "testing/simulators/gilbarco/loopsimulator.h"
#include "testing/simulators/gilbarcotag/tagpole.h"
#include "till/drivers/gilbarco/driver/gilprot.h"

namespace qem::till::drivers::tagreaders {
namespace {

using qem::till::drivers::gilbarco::Command;

constexpr int loopPump = 3;

class PoleOnTheLoop : public ReaderTest {
protected:
    PoleOnTheLoop() : ReaderTest(line, qem::testing::simulators::gilbarco::ServeThreshold)
    {
        line.add(loop, 5687);
        line.add(pole, 4800);
        loop.addPump(loopPump);
        pumps[loopPump].PumpTagHead = 1;
        pumps[loopPump].PumpTagAddress = 3;
        gilLoop.Connect(ReaderPort);
    }

    forecourt::DispenserState status()
    {
        forecourt::pacing::Task<forecourt::DispenserState> task = gilLoop.ReadStatus(loopPump);
        EXPECT_TRUE(task.done());
        return task.result();
    }

    qem::testing::simulators::gilbarco::LoopSimulator loop;
    qem::testing::simulators::gilbarcotag::TagPole pole;
    qem::testing::simulators::common::SharedLine line{
        [this] { return qem::testing::simulators::common::ptyLineRate(device); }};
    qem::till::drivers::gilbarco::GilbarcoShared gilbarco;
    qem::till::drivers::gilbarco::TfrmGilProt gilLoop{context, gilbarco};
    TfrmGilbarcoTag tagPole{context};
};

TEST_F(PoleOnTheLoop, ThePoleReadsOnTheLentPortAndTheLoopGoesOnAfterwards)
{
    pole.present(1, 3, "060504030201");
    EXPECT_EQ(status(), forecourt::DispenserState::Idle);
    // A pty keeps the rate but no parity.
    EXPECT_EQ(qem::testing::simulators::common::ptyLineRate(device), 5687u);

    gilLoop.ClosePort();
    tagPole.Connect(ReaderPort);
    EXPECT_EQ(lineSettings(), "4800 8N1");
    sentSince();
    EXPECT_EQ(read(tagPole, loopPump), "060504030201");
    EXPECT_EQ(sentSince(), Bytes{0x23});
    tagPole.ClosePort();
    gilLoop.Connect(ReaderPort);

    EXPECT_EQ(status(), forecourt::DispenserState::Idle);
    // 0x23 would be a data request to pump 3 at the loop's rate.
    EXPECT_EQ(loop.pump(loopPump).commands(), (std::vector<Command>{Command::Status, Command::Status}));
}

}  // namespace
}  // namespace qem::till::drivers::tagreaders
