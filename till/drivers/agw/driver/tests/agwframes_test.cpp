// The loop's line and frames as the pumps see them: the port's settings, and each request byte
// for byte on the wire.

#include "till/drivers/agw/driver/tests/agwloopfixture.h"

#include "common/comm/serialdevice.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <memory>

namespace qem::till::drivers::agw {
namespace {

// The machine's serial device, keeping the settings the driver asked of it: a pty strips the
// parity bits, so the kernel cannot show them.
class SettingsKeepingLine final : public comm::SerialLine {
public:
    // The driver owns this line, so the settings go into an optional of the test, which has to
    // outlive the line.
    explicit SettingsKeepingLine(std::optional<comm::LineSettings>& asked) : asked_(asked) {}
    int open(const std::filesystem::path& path) override { return device_.open(path); }
    void close() override { device_.close(); }
    bool isOpen() const override { return device_.isOpen(); }
    int configure(const comm::LineSettings& settings) override
    {
        // Kept before the device is asked, so the test sees them even if the device refuses.
        asked_ = settings;
        return device_.configure(settings);
    }
    int readFlagWord(std::uint16_t& word) const override { return device_.readFlagWord(word); }
    int queueCounts(int& input, int& output) const override { return device_.queueCounts(input, output); }
    int lineCounters(comm::LineCounters& counters) const override { return device_.lineCounters(counters); }
    int escape(comm::EscapeAction action) override { return device_.escape(action); }
    int read(std::size_t count, std::chrono::milliseconds wait, std::string& into) override
    {
        return device_.read(count, wait, into);
    }
    int write(std::string_view bytes, std::chrono::milliseconds wait) override { return device_.write(bytes, wait); }

private:
    comm::SerialDevice device_;
    std::optional<comm::LineSettings>& asked_;
};

TEST_F(AgwLoopTest, TheLoopRunsAt4800BaudEvenParityEightDataBitsOneStopBit)
{
    std::optional<comm::LineSettings> asked;
    // The factory has to be in place before the driver is made and connected, or the loop would
    // open an ordinary line and asked would stay empty.
    context.serialLines = [&asked] { return std::make_unique<SettingsKeepingLine>(asked); };
    TfrmAgwSpd driver(context, shared);
    driver.Connect(LoopPort);
    ASSERT_TRUE(driver.portOpen());

    // termios2 gives the speed as a plain number, so 4800 can be compared directly. The kernel's
    // word is taken for speed, character size, stop bits and flow control.
    termios2 line{};
    ASSERT_EQ(::ioctl(device.slaveDescriptor(), TCGETS2, &line), 0);
    EXPECT_EQ(line.c_ospeed, 4800u);
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_FALSE(line.c_cflag & CSTOPB);
    // With software flow control on, the kernel would take received 0x11 and 0x13 bytes as start
    // and stop signals and not pass them to the driver.
    EXPECT_FALSE(line.c_iflag & (IXON | IXOFF));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->rate, 4800u);
    EXPECT_EQ(asked->parity, comm::tParitet::Even);
    EXPECT_EQ(asked->dataBits, 8);
    EXPECT_EQ(asked->stopBits, comm::tStopBits::s10);
}

struct FrameCase {
    const char* name;
    int pump;
    int hoses;
    double price;   // every hose's price
    double preset;  // the prepaid money; 0: none
    int call;       // what is asked: 0 status of hose 1 (or 3 on a multi-hose pump), 1 price, 2 preset
    Bytes wire;
};

class AgwFrameTest : public AgwLoopTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(AgwFrameTest, EachRequestGoesOutByteForByte)
{
    const FrameCase& c = GetParam();
    // Pumps 1 to 16 go to the first loop and those above to the second; the test connects just the
    // one it needs.
    const bool secondLoop = c.pump > 16;
    addPump(c.pump, c.hoses, money(c.price));
    pumps[c.pump].PumpPreset[4] = c.preset;
    TfrmAgwSpd first(context, shared);
    TfrmAgwSpd17 second(context, shared);
    AgwSpdLoop& driver = secondLoop ? static_cast<AgwSpdLoop&>(second) : first;
    driver.Connect(LoopPort);

    const int hose = c.hoses == 1 ? 1 : 3;
    switch (c.call) {
    // The status reply does not matter here; the request is what gets compared.
    case 0: driver.ReadHoseStatus(c.pump, hose).result(); break;
    case 1: EXPECT_TRUE(driver.SendHosePrice(c.pump, 1).result()); break;
    case 2: EXPECT_TRUE(driver.SendPreset(c.pump).result()); break;
    }
    EXPECT_EQ(newWire(), c.wire);
}

// Pumps 1 and 17 expect the same status bytes, and so do pumps 16 and 32: the frame does not tell
// the loops apart, so the port has to.
INSTANTIATE_TEST_SUITE_P(
    Frames, AgwFrameTest,
    ::testing::Values(FrameCase{"Price985", 1, 1, 9.85, 0, 1, {0xF1, 0x17, 0xE5, 0xE8, 0xE9, 0xE0, 0xEF, 0xB0}},
                      FrameCase{"PriceHalf", 1, 1, 0.50, 0, 1, {0xF1, 0x17, 0xE0, 0xE5, 0xE0, 0xE0, 0xEE, 0xB0}},
                      FrameCase{"Preset150", 1, 1, 9.85, 150.00, 2,
                                {0xF1, 0x13, 0xE0, 0xE0, 0xE0, 0xE5, 0xE1, 0xE0, 0xEB, 0xB0}},
                      FrameCase{"SingleHoseStatus", 1, 1, 9.85, 0, 0, {0xF1, 0x10, 0xB0}},
                      FrameCase{"Hose3Status", 5, 4, 9.85, 0, 0, {0xF5, 0x30, 0xB0}},
                      FrameCase{"Pump16", 16, 1, 9.85, 0, 0, {0xF0, 0x10, 0xB0}},
                      FrameCase{"Pump17OnItsOwnPort", 17, 1, 9.85, 0, 0, {0xF1, 0x10, 0xB0}},
                      FrameCase{"Pump32", 32, 1, 9.85, 0, 0, {0xF0, 0x10, 0xB0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A row with a preset above 0 tries SendPreset, one with 0 tries the price. In the preset rows the
// price stays at a sendable 9.85.
struct RefusedCase {
    const char* name;
    double price;
    double preset;
};

class AgwRefusedTest : public AgwLoopTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(AgwRefusedTest, AValueTheDigitsCannotCarryIsRefusedNotCut)
{
    const RefusedCase& c = GetParam();
    addPump(1, 1, money(9.85));
    // addPump put 9.85 on both sides; this changes the till's price alone, for grade 1, which hose
    // 1 draws.
    config.GradePrice[1][1] = money(c.price);
    pumps[1].PumpPreset[4] = c.preset;
    pumps[1].PumpPresetPending = true;
    TfrmAgwSpd driver(context, shared);
    driver.Connect(LoopPort);

    const bool sent = c.preset > 0 ? driver.SendPreset(1).result() : driver.SendHosePrice(1, 1).result();
    EXPECT_FALSE(sent);
    // Refused before the line is touched: 100.00 cut to its last four digits would reach the pump
    // as 00.00.
    EXPECT_TRUE(newWire().empty());
    EXPECT_EQ(errorLog.size(), 1u);
    EXPECT_FALSE(screen.messages.empty());
    // Asked again, the log hears of it once.
    if (c.preset == 0)
        driver.SendHosePrice(1, 1).result();
    // The price rows have asked twice by now and the preset rows once; both end with a single log
    // line.
    EXPECT_EQ(errorLog.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Values, AgwRefusedTest,
                         ::testing::Values(RefusedCase{"Price100", 100.00, 0},
                                           RefusedCase{"PriceThousandths", 9.855, 0},
                                           RefusedCase{"PriceZero", 0.0, 0},
                                           RefusedCase{"Preset10000", 9.85, 10000.00},
                                           RefusedCase{"PresetThousandths", 9.85, 20.005}),
                         [](const auto& info) { return std::string(info.param.name); });

// Connect is not called, so each routine has to stop at the closed port: the status gives Error,
// the sends and the totaliser give false, the tag is empty.
TEST_F(AgwLoopTest, WhileThePortIsClosedNothingIsWrittenAndEveryRoutineGivesItsDefault)
{
    auto& pump = addPump(1, 1);
    pumps[1].PumpPreset[4] = 20.0;
    TfrmAgwSpd driver(context, shared);
    EXPECT_EQ(driver.ReadHoseStatus(1, 1).result(), Status::Error);
    EXPECT_FALSE(driver.SendHosePrice(1, 1).result());
    EXPECT_FALSE(driver.SendPreset(1).result());
    driver.AuthoriseHose(1, 1).result();
    driver.ResetHose(1, 1).result();
    EXPECT_EQ(driver.ReadTag(1).result(), "");
    EXPECT_FALSE(driver.ReadShiftTotalisers(1).result());
    // AuthoriseHose and ResetHose give nothing back to check, so the empty wire and the pump's
    // empty request list speak for them.
    EXPECT_TRUE(newWire().empty());
    EXPECT_TRUE(pump.requests().empty());
}

}  // namespace
}  // namespace qem::till::drivers::agw
