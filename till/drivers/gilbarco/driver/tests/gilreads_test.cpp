// The sale and totaliser answers: a corrupted answer is asked again and never used.

#include "tables/fieldnames.h"
#include "till/drivers/gilbarco/driver/tests/gilloopfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"

namespace qem::till::drivers::gilbarco {
namespace {

using testing::simulators::gilbarco::Fault;
using Commands = std::vector<Command>;
namespace k = domain::pumpfile::pumpkeys;

// AutoAuth is on so that finishedDelivery can get a pump authorised with one poll.
class GilReadTest : public GilLoopTest {
protected:
    void SetUp() override
    {
        writeTillSettings("[Protocol]\nAutoAuth=1\n");
        driver.Connect(LoopPort);
        ASSERT_TRUE(driver.portOpen());
    }

    // The pump authorised at its call, delivered `litres` and hung up.
    testing::simulators::gilbarco::SimulatedPump& finishedDelivery(double litres, int number = 1)
    {
        auto& pump = addPump(number, money(12.34));
        pump.liftNozzle();
        driver.Poll(number);
        pump.deliver(litres);
        pump.hangUp();
        return pump;
    }

    // Counts from the moment the pump was added, so questions from earlier polls are included.
    long sent(const testing::simulators::gilbarco::SimulatedPump& pump, Command command)
    {
        return std::count(pump.commands().begin(), pump.commands().end(), command);
    }

    TfrmGilProt driver{context, gilbarco};
};

// Pump 1 sends a wrong check and pump 2 a short answer. Both are asked a second time within the
// poll, and the good answer gives 4.0 x 12.34 = 49.36.
TEST_F(GilReadTest, ASaleAnswerThatFailsItsCheckIsAskedAgainInTheSamePoll)
{
    for (const auto& [number, fault] : {std::pair{1, Fault::BadCheck}, std::pair{2, Fault::Short}}) {
        SCOPED_TRACE(number);
        errorLog.clear();
        sales.calls.clear();
        auto& pump = finishedDelivery(4.0, number);
        pump.failNext(Command::SaleData, fault);

        driver.Poll(number);
        EXPECT_EQ(sent(pump, Command::SaleData), 2);
        EXPECT_EQ(domain::pumpfile::PumpFile(number).read(k::Money), money(49.36));
        const std::string n = std::to_string(number);
        EXPECT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(" + n + ")", "CommitSale(" + n + ")"}));
        // The screen messages are not cleared between passes, so the count is 1 after pump 1 and 2
        // after pump 2, which happens to equal the pump number.
        EXPECT_EQ(std::count_if(screen.messages.begin(), screen.messages.end(),
                                [](const std::string& line) { return line.find("answer asked again") != line.npos; }),
                  number);
        // A failed check also goes to the error log, while a short answer is shown on the screen
        // only.
        EXPECT_EQ(errorsWith("answer asked again"), fault == Fault::BadCheck ? 1 : 0);
    }
}

// Two faults use up both tries of a poll. Nothing is then marked as read, so the next poll asks a
// third time and posts the sale once.
TEST_F(GilReadTest, ASaleAnswerCorruptedTwiceIsNeverPostedAndIsReadAgainAtTheNextPoll)
{
    auto& pump = finishedDelivery(4.0);
    pump.failNext(Command::SaleData, Fault::BadCheck, 2);

    driver.Poll(1);
    EXPECT_TRUE(sales.calls.empty());
    domain::pumpfile::PumpFile file(1);
    EXPECT_FALSE(file.read(k::Step(1)));
    // The stored money is zero, so the corrupted amount has not reached the file.
    EXPECT_EQ(file.read(k::Money, money(1)), text::Currency());

    driver.Poll(1);
    EXPECT_EQ(sent(pump, Command::SaleData), 3);
    EXPECT_EQ(file.read(k::Money), money(49.36));
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(1)", "CommitSale(1)"}));
}

TEST_F(GilReadTest, TheWaitLoopSettingsBoundHowLongEachAttemptWaitsForTheAnswer)
{
    using namespace std::chrono_literals;
    // Changed after the driver was built and still obeyed, since the driver works on the shared
    // settings object.
    gilbarco.settings.WaitLoops1 = 5;
    gilbarco.settings.WaitLoops2 = 7;
    auto& pump = finishedDelivery(4.0);
    pump.failNext(Command::SaleData, Fault::Short, 2);
    // Taken here to leave out the pauses of the poll that authorised the pump.
    const auto before = pausesOf(1ms);

    driver.Poll(1);
    // The first try is bounded by WaitLoops1 and the second by WaitLoops2. Each pauses 1 ms
    // between looks, one time fewer than it looks: 4 + 6 = 10.
    EXPECT_EQ(pausesOf(1ms) - before, (5 - 1) + (7 - 1));
    EXPECT_FALSE(pumps[1].PumpSaleTotesOK);
    EXPECT_TRUE(sales.calls.empty());
}

// Without a sound total from the call, the end of the delivery would have nothing to compare with,
// so the pump is left calling. The next poll reads the total afresh and authorises.
TEST_F(GilReadTest, ACorruptedCallTotaliserLeavesThePumpUnauthorisedUntilItIsReadSoundly)
{
    auto& pump = addPump(1, money(12.34));
    pump.liftNozzle();
    pump.failNext(Command::Totals, Fault::BadCheck, 2);

    driver.Poll(1);
    EXPECT_EQ(sent(pump, Command::Totals), 2);
    EXPECT_EQ(pump.status(), Status::Call);
    EXPECT_FALSE(pumps[1].PumpTotesPending);

    driver.Poll(1);
    EXPECT_EQ(pump.status(), Status::PPay);
}

TEST_F(GilReadTest, Mod87StoresTheConfiguredPriceAndMoneyToOneDecimal)
{
    // Written before the pump is added, which is fine because addPump changes only the format and
    // SaleOK in the file.
    domain::pumpfile::PumpFile(1).write(k::Mod87Enable, true);
    finishedDelivery(3.0);
    config.GradePrice[1][1] = money(12.34);

    driver.Poll(1);
    domain::pumpfile::PumpFile file(1);
    EXPECT_EQ(file.read(k::PPL), money(12.34));
    // 3.0 x 12.34 is 37.02, kept to one decimal as 37.00.
    EXPECT_EQ(file.read(k::Money), money(37.00));
    EXPECT_DOUBLE_EQ(file.read(k::Liter), 3.0);
}

TEST_F(GilReadTest, ShiftTotalisersGoIntoTheTotaliseRowOfThePump)
{
    // The configuration data holds a Totalise row for every pump.
    gilbarco.settings.DebugGilTok = true;
    for (const bool newFormat : {true, false}) {
        SCOPED_TRACE(newFormat);
        const int number = newFormat ? 1 : 2;
        auto& pump = addPump(number, money(1.99), newFormat);
        pump.setTotalisers(12345.6, money(98765.40));

        EXPECT_TRUE(driver.ReadShiftTotalisers(number).result());
        EXPECT_TRUE(pumps[number].PumpTotesRead);
        db::Table totalise("ConfigData", "Totalise");
        totalise.open();
        ASSERT_TRUE(totalise.findKey({number}));
        // Half a tenth of a litre, with a little room for floating point.
        EXPECT_NEAR(totalise.fieldByName(field::Totalise::CloseEToteL1).asFloat(), 12345.6, 0.051);
        EXPECT_EQ(totalise.fieldByName(field::Totalise::CloseEToteC1).asMoney().units, money(98765.40).raw());
        // The debug lines show the answer's bytes waiting and its digits as the pump sent them.
        const std::string n = std::to_string(number) + ": ";
        // The formats place the decimal point of the litres differently: 00123456 in tenths and
        // 01234560 in hundredths are both 12345.6. The money digits are the same in both.
        const std::vector<std::string> expected{n + "Shift Tote Inque Count", n + "94",
                                                n + "Liter Tote" + (newFormat ? "00123456" : "01234560"),
                                                n + "Rand  Tote09876540"};
        for (const auto& line : expected)
            EXPECT_NE(std::find(screen.messages.begin(), screen.messages.end(), line), screen.messages.end()) << line;
    }
}

TEST_F(GilReadTest, CorruptedShiftTotalisersStoreNothing)
{
    {
        db::Table totalise("ConfigData", "Totalise");
        totalise.open();
        ASSERT_TRUE(totalise.findKey({1}));
        totalise.edit();
        totalise.fieldByName(field::Totalise::CloseEToteL1).setAsFloat(7.0);
        totalise.post();
    }
    auto& pump = addPump(1, money(12.34));
    pump.setTotalisers(500.0, money(6170.00));
    // Both tries fail, so the read gives up and reports false.
    pump.failNext(Command::Totals, Fault::BadCheck, 2);

    EXPECT_FALSE(driver.ReadShiftTotalisers(1).result());
    EXPECT_FALSE(pumps[1].PumpTotesRead);
    db::Table totalise("ConfigData", "Totalise");
    totalise.open();
    ASSERT_TRUE(totalise.findKey({1}));
    EXPECT_DOUBLE_EQ(totalise.fieldByName(field::Totalise::CloseEToteL1).asFloat(), 7.0);
}

}  // namespace
}  // namespace qem::till::drivers::gilbarco
