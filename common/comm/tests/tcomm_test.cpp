// TComm against a pseudo-terminal: the test plays the device on the master side.

#include "common/comm/portmap.h"
#include "common/comm/tcomm.h"

#include "testing/pty/ptyport.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

namespace qem::comm {
namespace {

// Joins a TComm on COM3 to a pseudo-terminal and collects each reported code in errors, so a test
// can check both what was raised and how often.
class TCommTest : public testing::station::StationTest {
protected:
    TCommTest()
    {
        comm.Port = tPort::COM3;
        comm.OnComError = [this](TComm& sender, int code) {
            EXPECT_EQ(&sender, &comm);
            errors.push_back(code);
        };
    }

    // The iterator's own descriptor is counted too, but in every call alike, so differences
    // between two counts are exact.
    static std::size_t openDescriptors()
    {
        const std::filesystem::directory_iterator entries("/proc/self/fd");
        return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
    }

    // Declared before comm and so destroyed after it: the component closes its end while the
    // pseudo-terminal still exists.
    testing::pty::PtyPort device{tPort::COM3};
    TComm comm;
    std::vector<int> errors;
};

TEST_F(TCommTest, PortsMapThroughTheSettingsAndDefaultToTheSerialDevices)
{
    // COM3 follows the fixture's mapping. The unmapped ports fall back to a device number one
    // below the port's, so COM8 is ttyS7.
    EXPECT_EQ(serialDevicePath(tPort::COM3), device.slavePath());
    EXPECT_EQ(serialDevicePath(tPort::COM1), "/dev/ttyS0");
    EXPECT_EQ(serialDevicePath(tPort::COM8), "/dev/ttyS7");
}

TEST_F(TCommTest, TheKernelHoldsThePumpLoopRateAsItsExactNumber)
{
    // Neither rate has a termios constant of its own, so a rounded or refused rate would show
    // here. The second round also checks that Connect on an open port applies the changed Baud.
    for (const auto& [baud, rate] : {std::pair{TBaud::b5687, 5687u}, std::pair{TBaud::b4887, 4887u}}) {
        comm.Baud = baud;
        ASSERT_TRUE(comm.Connect());
        termios2 line{};
        // Settings belong to the tty and not to a descriptor, so the test's own slave descriptor
        // sees what the component set.
        ASSERT_EQ(::ioctl(device.slaveDescriptor(), TCGETS2, &line), 0);
        EXPECT_EQ(line.c_ospeed, rate);
        EXPECT_EQ(line.c_ispeed, rate);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(TCommTest, WritesReachTheLineByteForByteWithNothingAdded)
{
    ASSERT_TRUE(comm.Connect());
    // The explicit length keeps the zero byte, at which a plain C string would end. The line feeds
    // would gain a carriage return if output translation were still on. Six bytes and one more
    // make the seven read back.
    comm.SendString(std::string("AB\r\n\x00\xff", 6));
    comm.SendByte(0x0a);
    EXPECT_EQ(device.readFromComponent(7), std::string("AB\r\n\x00\xff\x0a", 7));
    EXPECT_TRUE(errors.empty());
}

TEST_F(TCommTest, InQueCountsWaitingBytesAndGetStringReturnsThemInOrder)
{
    ASSERT_TRUE(comm.Connect());
    EXPECT_EQ(comm.InQue(), 0);
    device.sendToComponent("ABC");
    // Asking for the count takes nothing from the queue: all three bytes are still there for
    // GetString.
    EXPECT_EQ(comm.InQue(), 3);
    EXPECT_EQ(comm.OutQue(), 0);
    EXPECT_EQ(comm.GetString(3), "ABC");
    EXPECT_EQ(comm.InQue(), 0);

    device.sendToComponent("\x06");
    EXPECT_EQ(comm.GetByte(), 0x06);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TCommTest, ReadsAskingForMoreThanIsWaitingReturnWithinTheTimeout)
{
    // With no time to wait, each read makes one attempt and returns empty without an error.
    comm.Timeout = std::chrono::milliseconds(0);
    ASSERT_TRUE(comm.Connect());
    EXPECT_EQ(comm.GetByte(), 0);
    EXPECT_EQ(comm.GetString(5), "");

    comm.Timeout = std::chrono::milliseconds(10);
    device.sendToComponent("AB");
    // The two waiting bytes come at once; the read then waits out the 10 ms for the other three
    // and returns what it has.
    EXPECT_EQ(comm.GetString(5), "AB");
    EXPECT_TRUE(errors.empty());
}

TEST_F(TCommTest, AFailedOpenIsReportedOnceStoredAndLeavesThePortClosed)
{
    // The mapping itself can be read, so the code is the ENOENT of the open call and not the
    // ENODEV that Connect uses when the path lookup throws.
    testing::pty::mapPort(tPort::COM5, station.root() / "no-such-device");
    comm.Port = tPort::COM5;

    EXPECT_FALSE(comm.Connect());
    EXPECT_FALSE(comm.isOpen());
    EXPECT_EQ(errors, std::vector<int>{ENOENT});
    EXPECT_EQ(comm.GetError(), ENOENT);
    EXPECT_EQ(comm.GetError(), 0) << "GetError clears the stored code";

    // The count is the 0 that Connect put there, since the failed query does not touch it.
    EXPECT_EQ(comm.InQue(), 0);
    EXPECT_EQ(errors.back(), EBADF) << "calls on the closed port still report their failure";
}

TEST_F(TCommTest, WithoutAHandlerFailuresAreOnlyStored)
{
    comm.OnComError = nullptr;
    // The port was never opened, so this stores EBADF, which the EINVAL of the next call then
    // replaces.
    comm.SendByte(1);
    comm.SetEscCode(0);
    EXPECT_EQ(comm.GetError(), EINVAL) << "the last failure is kept";
}

TEST_F(TCommTest, AnEmptySendStringWritesNothingAndRaisesNothing)
{
    ASSERT_TRUE(comm.Connect());
    comm.SendString("");
    EXPECT_EQ(device.drainFromComponent(), "");
    EXPECT_TRUE(errors.empty());
}

TEST_F(TCommTest, ConnectTwiceHoldsOneHandleAndClosePortOnAClosedPortDoesNothing)
{
    const std::size_t before = openDescriptors();
    ASSERT_TRUE(comm.Connect());
    // Connect closes the first descriptor before it opens the next; otherwise the count would be
    // two above the start.
    ASSERT_TRUE(comm.Connect());
    EXPECT_EQ(openDescriptors(), before + 1);
    comm.ClosePort();
    EXPECT_FALSE(comm.isOpen());
    comm.ClosePort();
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TCommTest, GetFlagsShowsTheFlowControlTheComponentSet)
{
    ASSERT_TRUE(comm.Connect());
    // The ones are bits 12, 4 and 0: RTS on, DTR on and binary mode. Bit 13 stays clear because
    // Connect does not switch the hardware handshake on by itself.
    EXPECT_EQ(comm.GetFlags(), "0001000000010001");
    comm.FlowControl = tFlowControl::XON_XOFF;
    // A changed property reaches the line only through another Connect, which here adds bits 9 and
    // 8.
    ASSERT_TRUE(comm.Connect());
    EXPECT_EQ(comm.GetFlags(), "0001001100010001");
}

TEST_F(TCommTest, GetEventComparesWithTheMaskSetAndHandsItBack)
{
    ASSERT_TRUE(comm.Connect());
    comm.SetEvent(0x0001);
    int mask = 0x0004;
    // The first call finds 4 against the stored 1, answers false and overwrites mask with 1, so
    // the same call then answers true.
    EXPECT_FALSE(comm.GetEvent(mask));
    EXPECT_EQ(mask, 0x0001);
    EXPECT_TRUE(comm.GetEvent(mask));
}

TEST_F(TCommTest, AnUnknownEscapeFunctionIsRefused)
{
    ASSERT_TRUE(comm.Connect());
    comm.SetEscCode(7);
    EXPECT_EQ(errors, std::vector<int>{EINVAL});
}

}  // namespace
}  // namespace qem::comm
