// Loop A over a pty: the line, the status bytes and what each asks for, the first poll cycle, the
// error counts of a silent pump, and pumps whose address belongs to another.

#include "till/drivers/tokheim/driver/tests/tokloopfixture.h"

#include "domain/pumpfile/pumpfile.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace qem::till::drivers::tokheim {
namespace {

namespace k = domain::pumpfile::pumpkeys;

// Each test opens loop A on the simulated port and then polls by hand, so the number of polls is
// exact. AutoAuth is written to the settings file because HandleCall reads the call settings again
// at each lifted nozzle. MaxDelGradesEnabled makes the driver take its volume limit from the hose
// instead of the pump.
class TokAPoll : public TokLoopTest {
protected:
    TokAPoll()
    {
        writeTillSettings("[Protocol]\nAutoAuth=1\n");
        rig.settings.MaxDelGradesEnabled = true;
        driver().Connect(TokheimRig::LoopPort);
    }

    TFrmTokA& driver() { return rig.family.loopA(); }
    std::string tile(int pump) { return rig.screen.statuses[pump]; }
    void poll(int pump, int times = 1)
    {
        for (int time = 0; time < times; ++time) driver().Poll(pump);
    }
};

TEST_F(TokAPoll, TheLoopRuns9600EightBitsNoParityOneStopAndAsksTheStatusAsF00FA25D)
{
    rig.addPump({.number = 1}, money(12.34));
    rig.settle(1);
    // The slave side of the pty keeps the line settings the driver asked for. TCGETS2 returns the
    // speed as a plain number in c_ospeed, so it can be compared with 9600 directly.
    termios2 line{};
    ASSERT_EQ(::ioctl(rig.device.slaveDescriptor(), TCGETS2, &line), 0);
    EXPECT_EQ(line.c_ospeed, 9600u);
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    // A clear PARENB means no parity and a clear CSTOPB means one stop bit.
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB), 0u);

    poll(1);
    // Each byte is followed by its complement: F0 with 0F is the address of pump 1, A2 with 5D the
    // status request. Since settle left no price or reset pending, nothing else may go out in this
    // poll.
    EXPECT_EQ(rig.sentSince(), (Bytes{0xF0, 0x0F, 0xA2, 0x5D}));
    EXPECT_EQ(tile(1), "Idle/");
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Status), "Idle");
}

// One row of the status table: the fault put on the next faultTimes answers, then what one poll
// must leave behind. An empty tile means that no status was shown, and no fault means the pump
// answers normally.
struct StatusCase {
    const char* name;
    std::optional<Fault> fault;
    int faultTimes;
    std::string tile;
    int errorCount;
    int statusRequests;
};

class TokAStatus : public TokAPoll, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(TokAStatus, EachAnswerIsReadThroughLoopAsTable)
{
    const StatusCase& c = GetParam();
    auto& pump = rig.addPump({.number = 1}, money(12.34));
    rig.settle(1);
    // The fault is armed after settle and just before the single poll, so it falls on the status
    // answers of that poll.
    if (c.fault)
        pump.failNext(Command::Status, *c.fault, c.faultTimes);
    poll(1);
    EXPECT_EQ(tile(1), c.tile);
    EXPECT_EQ(rig.pumps[1].PumpErrorCount, c.errorCount);
    const auto& sent = pump.commands();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Command::Status), c.statusRequests);
}

// The rows show the retry rule: one poll asks up to three times and counts at most one error.
// Silence once costs a second request but no error, while three unusable answers give three
// requests and an error count of 1. Init is a usable answer, so it takes one request, yet it still
// counts as an error.
INSTANTIATE_TEST_SUITE_P(
    Bytes, TokAStatus,
    ::testing::Values(StatusCase{"Idle", std::nullopt, 0, "Idle/", 0, 1},
                      StatusCase{"SilentOnceThenIdle", Fault::Silent, 1, "Idle/", 0, 2},
                      StatusCase{"BadComplementIsNoAnswer", Fault::BadComplement, 3, "", 1, 3},
                      StatusCase{"NineFIsNoAnswer", Fault::UnknownStatus, 3, "", 1, 3},
                      StatusCase{"InitTakesThePrice", Fault::Init, 1, "Price/", 1, 1},
                      StatusCase{"F0EndsTheDelivery", Fault::EndedByPump, 1, "Disp/", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The pump is added without a price, so its first poll has to bring the price down.
TEST_F(TokAPoll, AnInitPumpGetsItsPriceThreeTimesAsTwoFramesARoundAnd12Point34GoesAs34CB12ED)
{
    auto& pump = rig.addPump({.number = 1}, money(12.34), false);
    rig.settle(1);
    poll(1);
    // 12.34 travels as the digits 1234, lowest pair first: 34 with its complement CB, then 12 with
    // ED. The remaining pairs are zero, each sent as 00 FF, which fills the frame to 20 bytes.
    const Bytes unitPrice{0xF0, 0x0F, 0xA6, 0x59, 0x34, 0xCB, 0x12, 0xED, 0x00, 0xFF, 0x00, 0xFF,
                          0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF};
    Bytes expected{0xF0, 0x0F, 0xA2, 0x5D};
    // Three rounds of two frames make six equal frames, 120 bytes, after the 4 bytes of the status
    // request.
    for (int frame = 0; frame < 6; ++frame) expected.insert(expected.end(), unitPrice.begin(), unitPrice.end());
    EXPECT_EQ(rig.sentSince(), expected);
    EXPECT_EQ(pump.price(), money(12.34));
}

// The pump was never authorised here, so both marks in the pump file can come only from the F0
// answer.
TEST_F(TokAPoll, APumpEndedByItselfForcesTheSale)
{
    auto& pump = rig.addPump({.number = 1}, money(12.34));
    rig.settle(1);
    pump.failNext(Command::Status, Fault::EndedByPump);
    poll(1);
    EXPECT_TRUE(domain::pumpfile::PumpFile(1).read(k::IdleToDisp));
    EXPECT_TRUE(domain::pumpfile::PumpFile(1).read(k::ForceSale));
}

TEST_F(TokAPoll, DuringTheFirstPollCycleACallingPumpIsNotAuthorisedAndACycleLaterItIs)
{
    auto& pump = rig.addPump({.number = 1}, money(12.34));
    rig.settle(1);
    // The driver reads this flag through a pointer in its context, so the test can switch the
    // cycle between two polls. The nozzle stays up throughout, which shows that a call held back
    // in the first cycle is still taken later.
    rig.firstPollCycle = true;
    pump.liftNozzle();
    poll(1);
    EXPECT_FALSE(pump.authorised());
    rig.firstPollCycle = false;
    poll(1);
    EXPECT_TRUE(pump.authorised());
}

TEST_F(TokAPoll, ASilentPumpIsWarnedOfAtThe31stPollAndSetBackAtThe102nd)
{
    auto& pump = rig.addPump({.number = 1}, money(12.34));
    rig.settle(1);
    poll(1);
    // A failed poll uses three requests, so 3 * 102 silent answers keep the pump silent for
    // exactly the 102 polls made below.
    pump.failNext(Command::Status, Fault::Silent, 3 * 102);
    poll(1, 30);
    EXPECT_EQ(rig.errorsWith("Small Error!"), 0);
    poll(1);
    EXPECT_EQ(rig.errorsWith("Pump 1 Small Error!  Set to Standalone or Damaged "), 1);
    poll(1, 70);
    // The shorter text also matches the warning from the 31st poll, so a count of 1 proves that
    // polls 32 to 101 logged nothing further.
    EXPECT_EQ(rig.errorsWith(" Set to Standalone or Damaged"), 1);
    poll(1);
    // With the pump number directly before "Set", the text no longer matches the earlier warning
    // and finds only the line of the 102nd poll.
    EXPECT_EQ(rig.errorsWith("Pump 1 Set to Standalone or Damaged "), 1);
    EXPECT_EQ(rig.pumps[1].PumpDispenserType, NoTypeAnswer);
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::PumpType), NoTypeAnswer);
    // The count starts again at 1, and the type is forgotten in memory and in the pump file. Price
    // change and reset are pending again, so a pump that comes back is set up as if new.
    EXPECT_EQ(rig.pumps[1].PumpErrorCount, 1);
    EXPECT_TRUE(rig.pumps[1].PumpPriceChange && rig.pumps[1].PumpResetFlag);
}

TEST_F(TokAPoll, APumpAtAnotherPumpsSecondAddressOrAMultiHosePumpAbove16IsLoggedOnceAndNotPolled)
{
    rig.addPump({.number = 1, .type = 150}, money(12.34));
    rig.settle(1);
    // Pumps 17 and 20 exist only in the till's state and have no simulated counterpart, because
    // the driver must turn them away before anything reaches the wire.
    rig.pumps[17].PumpProtocol = LoopACode;
    rig.pumps[17].PumpDispenserType = 156;
    rig.pumps[20].PumpProtocol = LoopACode;
    rig.pumps[20].PumpDispenserType = 150;
    // Discards the bytes sent so far, so that the check below sees only the polls of 17 and 20.
    // Each is polled twice to show that the message is not repeated.
    rig.sentSince();
    poll(17, 2);
    poll(20, 2);
    EXPECT_TRUE(rig.sentSince().empty());
    EXPECT_EQ(rig.errorsWith("Pump 17 answers at the second address of multi-hose pump 1"), 1);
    EXPECT_EQ(rig.errorsWith("Pump 20 is a multi-hose dispenser"), 1);
}

TEST_F(TokAPoll, ADisabledPumpIsNotPolled)
{
    rig.addPump({.number = 1}, money(12.34));
    rig.settle(1);
    domain::pumpfile::PumpFile(1).write(k::Disabled, true);
    rig.sentSince();
    poll(1);
    EXPECT_TRUE(rig.sentSince().empty());
}

TEST_F(TokAPoll, A172WithAGoodComplementIsDrivenAs156)
{
    auto& pump = rig.addPump({.number = 1}, money(12.34));
    // A settled pump is asked only for its status; the pending price change makes this poll ask
    // for the dispenser type, which the fault then answers with 172.
    rig.pumps[1].PumpPriceChange = true;
    pump.failNext(Command::DispenserType, Fault::Type172);
    poll(1);
    EXPECT_EQ(rig.pumps[1].PumpDispenserType, 156);
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::PumpType), 156);
}

}  // namespace
}  // namespace qem::till::drivers::tokheim

namespace qem::till::drivers::tokheim {
namespace {

TEST_F(TokLoopTest, BeforePumps5And11LoopAAsksLoopBsFirstPumpWhenLoopBServesIt)
{
    // No simulated pumps answer on this port; the test itself reads what loop B sends. Port number
    // 2 is COM3, just as the rig's LoopPort of 1 is COM2.
    qem::testing::pty::PtyPort loopB{comm::tPort::COM3};
    rig.family.loopB().Connect(2);
    const auto beforePoll = rig.family.polling(LoopACode)->beforePoll;
    ASSERT_TRUE(beforePoll);
    std::string asked;
    // The first round gives pump 17 to loop A, so loop B must stay silent for all sixteen pumps.
    // The second gives it to loop B, and only pumps 5 and 11 may trigger a request.
    for (const bool loopBServes17 : {false, true}) {
        rig.pumps[17].PumpProtocol = loopBServes17 ? LoopBCode : LoopACode;
        for (int pump = 1; pump <= 16; ++pump) {
            beforePoll(pump).result();
            const bool expected = loopBServes17 && (pump == 5 || pump == 11);
            // Where a request is due, the read is for its four bytes; elsewhere, whatever is there
            // is drained, so an unexpected byte ends up in the compared text.
            const std::string sent = expected ? loopB.readFromComponent(4) : loopB.drainFromComponent();
            asked += std::to_string(pump) + ":" + (sent == "\xF0\x0F\xA2\x5D" ? "F0" : sent) + " ";
        }
    }
    std::string expected;
    for (int pump = 1; pump <= 16; ++pump) expected += std::to_string(pump) + ": ";
    for (int pump = 1; pump <= 16; ++pump)
        expected += std::to_string(pump) + ":" + (pump == 5 || pump == 11 ? "F0" : "") + " ";
    EXPECT_EQ(asked, expected);
    EXPECT_FALSE(rig.family.polling(LoopACode)->connectBeforePoll) << "the interfaces open the loops";
}

}  // namespace
}  // namespace qem::till::drivers::tokheim
