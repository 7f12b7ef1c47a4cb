// Deliveries through the box: the call, the authorisation at the hose's price, the sale stored
// and handed to the posting before the box hears "!", and the faults of the line and the box.

#include "tables/fieldnames.h"
#include "till/drivers/petrotec/driver/tests/petroboxfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"
#include "testing/pty/ptyport.h"
#include "till/drivers/petrotec/commands.h"
#include "till/drivers/petrotec/linetiming.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace qem::till::drivers::petrotec {
namespace {

using namespace std::chrono_literals;
using testing::simulators::petrotec::BoxPump;
using testing::simulators::petrotec::PumpCounting;
using testing::simulators::petrotec::SaleForm;
namespace k = domain::pumpfile::pumpkeys;

// The tests share one course: set up pumps and faults, connect, then play the customer on the
// simulated box while runUntil turns the event loop. What the till did is read afterwards from the
// line, the pump's file and the recording parts of the fixture. The settings are written in SetUp,
// so they are in place before a test calls connect().
class PetroDelivery : public PetroBoxTest {
protected:
    void SetUp() override { writeTillSettings("[Protocol]\nAutoAuth=1\n"); }

    // A customer fills up `litres` at `hose`; true once the till has cleared the pump.
    bool fillUp(BoxPump& pump, int hose, double litres)
    {
        pump.liftNozzle(hose);
        // Fuel may flow only after the authorise has reached the box. A pump that stays
        // unauthorised for the five seconds runUntil allows ends the fill here, and the caller's
        // ASSERT_TRUE stops the test.
        if (!runUntil([&] { return pump.authorised(); }))
            return false;
        pump.deliver(litres);
        pump.hangUp();
        return runUntil([&] { return pump.saleRead(); });
    }
};

TEST_F(PetroDelivery, ACallIsAuthorisedAtTheHosePriceAndItsSaleStoredBeforeTheBoxHearsOfIt)
{
    auto& pump = addPump(1, money(12.34));
    EXPECT_FALSE(connect().SendsPresets()) << "the authorise carries no preset, so a pre-pay would limit nothing";
    // The same bytes as ":R062" with CR LF. The check is worked out from letter and address: 0x52
    // XOR 0x30 is 0x62.
    EXPECT_EQ(sentByTill(), std::string("\x3A\x52\x30\x36\x32\x0D\x0A")) << "the start-up request";

    ASSERT_TRUE(fillUp(pump, 1, 20.0));

    // The order is the rule under test: start-up, authorise, sale request, clear. In the
    // authorise, "A" is pump 1, the next "1" its hose, and "1234" the price of 12.34. The sale
    // request must come before the clear, or the box would let the pump go with its sale unread.
    EXPECT_EQ(tillFrames(), (std::vector<std::string>{":R062\r\n", ":TA11234 0999##\r\n", ":RA1##\r\n",
                                                      ":SA1##\r\n"}));
    EXPECT_EQ(box.answers(), "!!!!") << "call, delivery start, hose back, sale: each once";
    EXPECT_EQ(box.repeats(), 0);
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(1)", "CommitSale(1)"}));
    const domain::pumpfile::PumpFileContents file = domain::pumpfile::PumpFile(1).contents();
    // 20 litres at 12.34 make 246.80. Money, litres and price are checked one by one, because a
    // slip in scaling could spoil one and leave the others right.
    EXPECT_EQ(file.read(k::Money), money(246.80));
    EXPECT_DOUBLE_EQ(file.read(k::Liter), 20.0);
    EXPECT_EQ(file.read(k::PPL), money(12.34));
    EXPECT_EQ(file.read(k::Hose), 1);
    EXPECT_TRUE(file.read(k::Step(1)));
    EXPECT_EQ(screen.sounds, std::vector<int>{devices::DoCall});
    EXPECT_TRUE(errorLog.empty()) << ::testing::PrintToString(errorLog);
}

struct SaleFormCase {
    SaleForm form;
    PumpDigits digits;
    const char* saleLetter;
};

TEST_F(PetroDelivery, EverySaleFormIsStoredWithItsHoseAndClearedOnThatHose)
{
    const std::vector<SaleFormCase> cases{
        {SaleForm::AsItsDigits, PumpDigits::Five, "E"}, {SaleForm::Lost, PumpDigits::Five, "L"},
        {SaleForm::AsItsDigits, PumpDigits::Six, "e"},  {SaleForm::SixDigitT, PumpDigits::Six, "f"},
        {SaleForm::Lost, PumpDigits::Six, "l"},         {SaleForm::LostLong, PumpDigits::Six, "l"},
    };
    // Serves as pump number too, so each case has a pump file of its own and cannot pass on values
    // left by the case before.
    int number = 0;
    for (const auto& c : cases) {
        ++number;
        SCOPED_TRACE(number);
        auto& pump = addPump(number, money(9.99), PumpCounting{.digits = c.digits, .region = 'A', .commaLit = '1'});
        // One driver serves all the cases. The pumps after the first are added while it is already
        // connected.
        if (number == 1)
            connect();
        // Hose 2, and litres whose first digit is not the hose.
        ASSERT_TRUE(fillUp(pump, 2, 35.0));
        pump.reportNextSaleAs(c.form);
        EXPECT_EQ(box.sent().back().substr(1, 1), std::string(1, pump.saleFrame()[1]));

        const domain::pumpfile::PumpFileContents file = domain::pumpfile::PumpFile(number).contents();
        EXPECT_EQ(file.read(k::Hose), 2);
        EXPECT_EQ(file.read(k::Money), money(349.65));
        EXPECT_DOUBLE_EQ(file.read(k::Liter), 35.0);
        EXPECT_EQ(tillFrames().back(), clearToIdleCommand(number, 2));
    }
    EXPECT_EQ(box.repeats(), 0);
}

TEST_F(PetroDelivery, AFailedPostingKeepsTheStoredSaleWhichEachPollPostsAgain)
{
    auto& pump = addPump(1, money(10.00));
    connect();
    // Makes the posting fail while the line and the box work normally, so the sale reaches the
    // pump's file but is not posted.
    sales.saleReadable = false;
    ASSERT_TRUE(fillUp(pump, 1, 5.0));

    EXPECT_EQ(box.answers(), "!!!!") << "the box may forget the sale once it is stored";
    EXPECT_TRUE(domain::pumpfile::PumpFile(1).read(k::IdleToDisp)) << "the clear keeps the sale pending";
    EXPECT_TRUE(domain::pumpfile::PumpFile(1).read(k::Step(1)));

    // Emptied so that the comparison below sees just the calls made by the poll, without the
    // failed attempt during the fill.
    sales.calls.clear();
    sales.saleReadable = true;
    poll(1);
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(1)", "CommitSale(1)"}));
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Money), money(50.00));
}

TEST_F(PetroDelivery, ATillStoppedBetweenTheSalesAnswerAndTheClearClearsThePumpAtItsNextPoll)
{
    auto& pump = addPump(1, money(10.00));
    connect();
    pump.liftNozzle(3);
    ASSERT_TRUE(runUntil([&] { return pump.authorised(); }));
    pump.deliver(5.0);
    pump.hangUp();
    // The fourth "!" answers the sale, after those for the call, the delivery start and the hose
    // back. Waiting for exactly this text stops the loop before the driver's pause of
    // wait::BeforeSaleClear has run out, so the clear is still unsent.
    ASSERT_TRUE(runUntil([&] { return box.answers() == "!!!!"; }));
    driver.reset();  // the till stops in the pause before the clear
    domain::pumpfile::PumpFile(1).write(k::IdleToDisp, false);  // as the posting leaves a posted sale

    connect();
    poll(1);

    EXPECT_TRUE(pump.saleRead()) << "the box lets the pump go";
    const auto frames = tillFrames();
    // The new driver clears hoses 1 to 4 although hose 3 was the one lifted, so the pump is freed
    // whichever hose it was. The last four frames are compared because the record still holds
    // those of the first driver.
    EXPECT_EQ(std::vector<std::string>(frames.end() - 4, frames.end()),
              (std::vector<std::string>{clearToIdleCommand(1, 1), clearToIdleCommand(1, 2), clearToIdleCommand(1, 3),
                                        clearToIdleCommand(1, 4)}));
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Status), "Idle");
    // Both calls, the read and the commit, date from the first driver. A third would mean that the
    // restart posted the same sale twice.
    EXPECT_EQ(sales.calls.size(), 2U) << "the sale is not handed over again";
}

TEST_F(PetroDelivery, TheTechniciansClearClearsEveryHoseAndKeepsAStoredSalePending)
{
    auto& pump = addPump(1, money(10.00));
    connect();
    // With the posting failing, the fill ends with a stored but unposted sale, which is the state
    // the technician's clear must not lose.
    sales.saleReadable = false;
    ASSERT_TRUE(fillUp(pump, 2, 5.0));

    auto clear = driver->ResetHoses(1);
    // ResetHoses hands back work that is still under way. The event loop has to run until it is
    // done before the frames can be read.
    ASSERT_TRUE(runUntil([&] { return clear.done(); }));

    const auto frames = tillFrames();
    EXPECT_EQ(std::vector<std::string>(frames.end() - 4, frames.end()),
              (std::vector<std::string>{clearToIdleCommand(1, 1), clearToIdleCommand(1, 2), clearToIdleCommand(1, 3),
                                        clearToIdleCommand(1, 4)}));
    EXPECT_TRUE(domain::pumpfile::PumpFile(1).read(k::IdleToDisp)) << "the stored sale is still to be posted";
    EXPECT_EQ(domain::pumpfile::PumpFile(1).read(k::Status), "Idle");
}

TEST_F(PetroDelivery, ASaleThatDoesNotComeIsAskedForAgainAtEveryTenthPoll)
{
    auto& pump = addPump(1, money(10.00));
    connect();
    pump.liftNozzle(1);
    ASSERT_TRUE(runUntil([&] { return pump.authorised(); }));
    pump.deliver(5.0);
    // The delivery start is what sets IdleToDisp. Waiting for it makes sure the driver has dealt
    // with that frame before the status is overwritten below, otherwise its own write could come
    // later and undo the test's.
    ASSERT_TRUE(runUntil([&] { return domain::pumpfile::PumpFile(1).read(k::IdleToDisp); }));
    // The hose back is lost on the way: the box hangs up, the till never hears of it.
    domain::pumpfile::PumpFile(1).write(k::Status, "Money");

    auto requests = [&] {
        const auto frames = tillFrames();
        return std::count(frames.begin(), frames.end(), requestSaleCommand(1, 1));
    };
    // SaleRequestPolls is 10, so this runs 11 polls. Two requests are expected: asking at each
    // poll would give 11, and asking once without repeating would give 1.
    for (int round = 0; round < SaleRequestPolls + 1; ++round)
        poll(1);
    EXPECT_EQ(requests(), 2);
}

TEST_F(PetroDelivery, BytesAreAllTakenAtOneTickAndAStrayLineEndDecodesNothing)
{
    addPump(1, money(10.00));
    addPump(2, money(10.00));
    addPump(3, money(10.00));
    connect();
    // Marks where the start-up request ends, so that the answers can be compared alone.
    const std::size_t before = sentByTill().size();
    // The noise holds no ":", "!" or "?", so the reader drops it. The extra CR LF after the second
    // frame arrives between frames and must neither complete that frame again nor draw an answer.
    box.sendAtOnce("noise" + boxMessage(letter::PowerOn, 1) + boxMessage(letter::PowerOn, 2) + "\r\n" +
                   boxMessage(letter::PowerOn, 3) + "\r\n");
    // Runs for a single receive tick of 5 ms. A driver that took one frame or one byte per tick
    // would not have sent all three answers by then.
    runFor(wait::ReceiveTick);

    EXPECT_EQ(sentByTill().substr(before), "!!!");
    EXPECT_EQ(errorsWith("Pump power fail : "), 3);
}

TEST_F(PetroDelivery, SixteenUnknownFramesAreRefusedAndTheSeventeenthAcknowledged)
{
    addPump(1, money(10.00));
    connect();
    box.report(boxMessage('X', 1, "0"));
    // One report is enough for all seventeen rounds: the box sends the frame again after a "?" and
    // takes it off its queue at the "!".
    ASSERT_TRUE(runUntil([&] { return box.queued() == 0; }));

    EXPECT_EQ(box.answers(), std::string(16, '?') + "!");
    EXPECT_EQ(errorsWith("Unknown String Send more than 16 times : "), 1);
    // The acknowledged seventeenth frame is logged as unknown like the sixteen before it, and the
    // line about giving up comes on top of these.
    EXPECT_EQ(errorsWith("Unknown String Send : "), 17);
}

TEST_F(PetroDelivery, ASaleRefusedSeventeenTimesIsLeftToTheCashierWithItsAmountsAsSent)
{
    std::map<int, std::string> notices;
    // The notices are kept by pump number, so the text can be checked against the pump it was
    // shown for. The link is set before connect() so that the driver has it from the start.
    links.ShowPumpNotice = [&](int pump, const std::string& text) { notices[pump] = text; };
    auto& pump = addPump(1, money(10.00));
    connect();
    pump.reportNextSaleAs(SaleForm::DisagreeingAmounts);
    ASSERT_TRUE(fillUp(pump, 1, 20.0));

    // The first three "!" belong to the call, the delivery start and the hose back. The sale then
    // gets sixteen "?" and, as the seventeenth refusal reaches UnknownFrameLimit, the "!" that
    // ends the repeats.
    EXPECT_EQ(box.answers(), "!!!" + std::string(16, '?') + "!");
    // 20.00 litres at 10.00 should cost 200.00, but the box sent 205.00. The digits are logged as
    // they came, leading zero included, so the cashier can book from what the box reported.
    EXPECT_EQ(errorsWith("Book By Hand  Pump Nu : 1  Litres : 02000  Money : 20500"), 1);
    EXPECT_EQ(notices[1], std::string(BookByHandNotice) + " 02000 / 20500");
    // Amounts that disagree must not reach the posting, where they would be booked as a normal
    // sale.
    EXPECT_TRUE(sales.calls.empty());
    EXPECT_FALSE(domain::pumpfile::PumpFile(1).read(k::IdleToDisp)) << "cleared once handed to the cashier";
    EXPECT_EQ(tillFrames().back(), clearToIdleCommand(1, 1));
}

TEST_F(PetroDelivery, ATagPumpWithoutTagReadingAndAHoseWithoutPriceAreNotAuthorised)
{
    auto& tagged = addPump(1, money(10.00));
    pumps[1].PumpTagEnable = true;
    auto& unpriced = addPump(2, money(10.00));
    config.HoseTank[2][1] = 2;  // tank 2 has no grade: no price
    connect();

    tagged.liftNozzle(1);
    // Two calls are needed to show that the missing price is logged once and not at each call.
    for (int call = 0; call < 2; ++call) {
        unpriced.liftNozzle(1);
        // Long enough for the box to repeat a call that went unanswered, so a late authorise would
        // show before the check.
        runFor(testing::simulators::petrotec::SilenceBeforeRepeat);
        EXPECT_FALSE(unpriced.authorised());
        unpriced.hangUp();
    }

    EXPECT_EQ(tagged.stops(), 1);
    EXPECT_FALSE(tagged.authorised());
    const auto frames = tillFrames();
    // ":TB" opens an authorise for pump 2. None may be sent, not even one the box would ignore.
    EXPECT_EQ(std::count_if(frames.begin(), frames.end(), [](const std::string& f) { return f.starts_with(":TB"); }), 0);
    EXPECT_EQ(errorsWith("Pump 2 Hose 1 not authorised"), 1) << "logged once however often it calls";
    EXPECT_EQ(errorsWith("reads a tag at its call, but this till has no tag reader"), 1);
}

TEST_F(PetroDelivery, AShiftTotaliserGoesIntoTheHoseOfThePumpsTotaliseRow)
{
    addPump(1, money(10.00));
    connect();
    // Dereferenced without a test because 1234567 has seven digits and the totaliser field takes
    // eight.
    box.report(*shiftTotaliserMessage(1, 3, 1234567));
    ASSERT_TRUE(runUntil([&] { return box.queued() == 0; }));

    EXPECT_EQ(box.answers(), "!");
    db::Table totalise("ConfigData", "Totalise");
    totalise.open();
    ASSERT_TRUE(totalise.findKey({1}));
    // The message counts hundredths, so 1234567 is stored as 12345.67, in the column of hose 3.
    // The money column beside it must stay at zero, as the message carries no money.
    EXPECT_DOUBLE_EQ(totalise.fieldByName(field::Totalise::CloseEToteL3).asFloat(), 12345.67);
    EXPECT_EQ(totalise.fieldByName(field::Totalise::CloseEToteC3).asMoney().units, 0);
}

TEST_F(PetroDelivery, TheBoxCheckCanBeSwitchedOffAndTheDriverSaysSoOnce)
{
    addPump(1, money(10.00));
    connect(PetroTecSettings{.ignoreBoxCheck = true});
    // With the check examined, a frame spoilt like this gets "?" and is sent again. Here the first
    // copy must be taken.
    box.report(testing::simulators::petrotec::MultiplexerBox::withBadCheck(boxMessage(letter::PowerOn, 1)));
    ASSERT_TRUE(runUntil([&] { return box.queued() == 0; }));
    EXPECT_EQ(box.answers(), "!");
    EXPECT_EQ(errorsWith("check characters are not examined"), 1);
}

// Uses a pseudo-terminal in place of the in-memory line, because the port settings can be read
// back only from a terminal device.
class PetroLine : public testing::station::StationTest {};

TEST_F(PetroLine, TheBoxLineRunsAt4800BaudWithTwoStopBits)
{
    // Opened before the driver connects, so that COM2 exists by then. Connect(1) means this same
    // port, as port numbers count from 0.
    testing::pty::PtyPort device{comm::tPort::COM2};
    clock::ManualClock clock;
    forecourt::pacing::testing::QueuedClockPacer pacer{clock};
    forecourt::driverkit::testing::DriverContextParts parts{clock, pacer};
    TFrmPetroTecMuliplexer driver(parts.context, {});
    driver.Connect(1);
    ASSERT_TRUE(driver.portOpen());

    // termios2 gives the speed as a plain number, so 4800 can be compared directly and not as a
    // speed code.
    termios2 line{};
    ASSERT_EQ(::ioctl(device.slaveDescriptor(), TCGETS2, &line), 0);
    EXPECT_EQ(line.c_cflag & CSTOPB, static_cast<tcflag_t>(CSTOPB));
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(line.c_cflag & PARENB, 0U);
    EXPECT_EQ(line.c_ospeed, 4800U);
}

}  // namespace
}  // namespace qem::till::drivers::petrotec
