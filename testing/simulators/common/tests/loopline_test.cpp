// The in-memory line and the pty server carry a loop's bytes alike: the host's bytes in, the
// loop's answers and what it says unasked out; the in-memory line keeps each byte's time.

#include "common/comm/tcomm.h"
#include "platform/clock/manualclock.h"
#include "testing/simulators/common/loopline.h"
#include "testing/simulators/common/ptyloopserver.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace qem::testing::simulators::common::testing {
namespace {

using namespace std::chrono_literals;

// A box that echoes every byte, answers 0x41 with 0x61, and reports an event of its own when told.
class ChattyLoop final : public SimulatedLoop {
public:
    Bytes exchange(ByteView written) override
    {
        Bytes back;
        for (const std::uint8_t byte : written) {
            back.push_back(byte);
            if (byte == 0x41)
                back.push_back(0x61);
        }
        return back;
    }
    Bytes unasked() override { return std::exchange(pending, {}); }

    Bytes pending;
};

Bytes taken(const std::string& text) { return Bytes(text.begin(), text.end()); }

class LoopLineTest : public station::StationTest {
protected:
    ChattyLoop loop;
    clock::ManualClock clock;
    WireRecord wire;
};

TEST_F(LoopLineTest, AnswersAndUnaskedBytesWaitForTheHostWhoseBytesAreTimed)
{
    comm::TComm comm(loopLines(loop, clock, wire)());
    ASSERT_TRUE(comm.Connect());
    comm.SendByte(0x41);
    clock.advance(50ms);
    loop.pending = {0x3A, 0x0D};
    ASSERT_EQ(comm.InQue(), 4);
    EXPECT_EQ(taken(comm.GetString(4)), (Bytes{0x41, 0x61, 0x3A, 0x0D}));

    ASSERT_EQ(wire.size(), 5U);
    EXPECT_EQ(wire[0].way, WireByte::Sent);
    EXPECT_EQ(wire[1].way, WireByte::Taken);
    EXPECT_EQ(wire[1].at - wire[0].at, 50ms);
}

TEST_F(LoopLineTest, ThePtyServerPassesTheSameBytes)
{
    pty::PtyPair line;
    PtyLoopServer server(line, loop);
    const int host = ::open(line.slavePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(host, 0);
    const std::uint8_t ask = 0x41;
    ASSERT_EQ(::write(host, &ask, 1), 1);
    loop.pending = {0x3A, 0x0D};
    EXPECT_EQ(server.serve(2s), 1U);

    Bytes back;
    pollfd entry{host, POLLIN, 0};
    std::uint8_t buffer[16];
    while (::poll(&entry, 1, 0) > 0 && (entry.revents & POLLIN)) {
        const ssize_t n = ::read(host, buffer, sizeof buffer);
        if (n <= 0)
            break;
        back.insert(back.end(), buffer, buffer + n);
    }
    ::close(host);
    EXPECT_EQ(back, (Bytes{0x41, 0x61, 0x3A, 0x0D}));
}

}  // namespace
}  // namespace qem::testing::simulators::common::testing
