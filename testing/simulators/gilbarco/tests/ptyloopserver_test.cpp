// The loop served on a pseudo-terminal: the host writes on the slave and reads the loop's bytes back.

#include "testing/simulators/common/ptyloopserver.h"
#include "testing/simulators/gilbarco/loopsimulator.h"

#include "till/drivers/gilbarco/byteanswers.h"
#include "till/drivers/gilbarco/saleanswer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <system_error>
#include <unistd.h>

namespace qem::testing::simulators::gilbarco {
namespace {

using namespace std::chrono_literals;
using namespace qem::till::drivers::gilbarco;

// The host's end of the line, opened on the pty's slave.
class HostEnd {
public:
    explicit HostEnd(const std::filesystem::path& device) : fd_(::open(device.c_str(), O_RDWR | O_NOCTTY))
    {
        if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "open pty slave");
    }
    ~HostEnd() { ::close(fd_); }
    HostEnd(const HostEnd&) = delete;
    HostEnd& operator=(const HostEnd&) = delete;

    void write(const Bytes& bytes) { ASSERT_EQ(::write(fd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }

    // What has arrived for the host; the server waits until its answer is readable before returning.
    Bytes readWaiting()
    {
        Bytes bytes;
        pollfd entry{fd_, POLLIN, 0};
        std::uint8_t buffer[256];
        while (::poll(&entry, 1, 0) > 0 && (entry.revents & POLLIN)) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            bytes.insert(bytes.end(), buffer, buffer + n);
        }
        return bytes;
    }

private:
    int fd_;
};

class PtyLoopServerTest : public ::testing::Test {
protected:
    pty::PtyPair line;
    LoopSimulator loop;
    common::PtyLoopServer server{line, loop};
    HostEnd host{line.slavePath()};
};

TEST_F(PtyLoopServerTest, AnswersEachCommandWithItsEchoAndThePumpsAnswer)
{
    SimulatedPump& pump = loop.addPump(2, true);
    pump.setPrice(text::Currency::fromRaw(123400));

    EXPECT_EQ(server.serve(), 0u);  // nothing written yet

    host.write({commandByte(till::drivers::gilbarco::Command::Status, 2)});
    EXPECT_EQ(server.serve(2s), 1u);
    EXPECT_EQ(host.readWaiting(), (Bytes{0x02, 0x62}));

    pump.liftNozzle();
    host.write({commandByte(till::drivers::gilbarco::Command::Authorise, 2)});
    EXPECT_EQ(server.serve(2s), 1u);
    EXPECT_EQ(host.readWaiting(), (Bytes{0x12}));
    pump.deliver(5.0);
    pump.hangUp();

    host.write({commandByte(till::drivers::gilbarco::Command::SaleData, 2)});
    EXPECT_EQ(server.serve(2s), 1u);
    const Bytes received = host.readWaiting();
    EXPECT_EQ(received.size(), SaleAnswerBytes + 1);  // echo, 32 bytes and the closing 0xF0
    EXPECT_EQ(*decodeSaleAnswer(received), (SaleDigits{1234, 500, 6170}));
}

}  // namespace
}  // namespace qem::testing::simulators::gilbarco
