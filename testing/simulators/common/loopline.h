#pragma once
// A serial line in memory, joined to a simulated loop: what the host writes reaches the loop at
// once and the loop's answer waits in the input queue, so driver logic runs without a pty. Every
// byte is kept with the time on the test's clock: the host's bytes when written, the loop's when
// the host takes them, for tests that pin the gaps between bytes on the wire.

#include "common/comm/serialline.h"
#include "platform/clock/clock.h"
#include "testing/simulators/common/simulatedloop.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace qem::testing::simulators::common {

struct WireByte {
    enum Way { Sent, Taken } way;  // written by the host, or taken by it from the input queue
    std::uint8_t byte;
    clock::LocalDateTime at;

    friend bool operator==(const WireByte&, const WireByte&) = default;
};
using WireRecord = std::vector<WireByte>;

class LoopLine final : public comm::SerialLine {
public:
    LoopLine(SimulatedLoop& loop, const clock::Clock& clock, WireRecord& wire);

    int open(const std::filesystem::path& device) override;
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }

    int configure(const comm::LineSettings& settings) override;
    int readFlagWord(std::uint16_t& word) const override;
    int queueCounts(int& input, int& output) const override;
    int lineCounters(comm::LineCounters& counters) const override;
    int escape(comm::EscapeAction action) override;

    int read(std::size_t count, std::chrono::milliseconds wait, std::string& into) override;
    int write(std::string_view bytes, std::chrono::milliseconds wait) override;

private:
    // What the loop sent unasked joins the input queue.
    void listen() const;

    SimulatedLoop& loop_;
    const clock::Clock& clock_;
    WireRecord& wire_;
    mutable std::deque<std::uint8_t> input_;
    bool open_ = false;
};

// The lines of a driver context (DriverContext::serialLines): each one serves `loop`.
std::function<std::unique_ptr<comm::SerialLine>()> loopLines(SimulatedLoop& loop, const clock::Clock& clock,
                                                             WireRecord& wire);

}  // namespace qem::testing::simulators::common
