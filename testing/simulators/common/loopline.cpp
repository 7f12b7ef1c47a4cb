/*
 * Each write goes through the loop's exchange at once and its answer joins the input queue, which
 * read and queueCounts use after first adding what the loop has sent unasked. The line must be
 * opened first: on a closed one the reading, writing and settings calls return EBADF and reach
 * neither the loop nor the wire record.
 */
#include "testing/simulators/common/loopline.h"

#include <cerrno>

namespace qem::testing::simulators::common {

LoopLine::LoopLine(SimulatedLoop& loop, const clock::Clock& clock, WireRecord& wire)
    : loop_(loop), clock_(clock), wire_(wire)
{
}

int LoopLine::open(const std::filesystem::path&)
{
    open_ = true;
    // Closing leaves unread bytes in the queue, so they are dropped here and a reopened line
    // starts empty.
    input_.clear();
    return 0;
}

int LoopLine::configure(const comm::LineSettings&)
{
    return open_ ? 0 : EBADF;
}

int LoopLine::readFlagWord(std::uint16_t& word) const
{
    word = 0;
    return open_ ? 0 : EBADF;
}

int LoopLine::queueCounts(int& input, int& output) const
{
    if (!open_)
        return EBADF;
    // Collected before counting, so the count includes what the next read could take; the queue is
    // mutable for this.
    listen();
    input = static_cast<int>(input_.size());
    output = 0;
    return 0;
}

int LoopLine::lineCounters(comm::LineCounters& counters) const
{
    counters = {};
    return open_ ? 0 : EBADF;
}

int LoopLine::escape(comm::EscapeAction)
{
    return open_ ? 0 : EBADF;
}

int LoopLine::read(std::size_t count, std::chrono::milliseconds, std::string& into)
{
    if (!open_)
        return EBADF;
    listen();
    const auto now = clock_.now();
    // Ends at whichever runs out first: with count 5 and 3 bytes queued, 3 are taken, and the
    // short read still returns 0 without waiting.
    for (; count > 0 && !input_.empty(); --count) {
        wire_.push_back({WireByte::Taken, input_.front(), now});
        into.push_back(static_cast<char>(input_.front()));
        input_.pop_front();
    }
    return 0;
}

int LoopLine::write(std::string_view bytes, std::chrono::milliseconds)
{
    if (!open_)
        return EBADF;
    const auto now = clock_.now();
    for (const char byte : bytes)
        wire_.push_back({WireByte::Sent, static_cast<std::uint8_t>(byte), now});
    const Bytes back = loop_.exchange(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    input_.insert(input_.end(), back.begin(), back.end());
    return 0;
}

void LoopLine::listen() const
{
    const Bytes unasked = loop_.unasked();
    input_.insert(input_.end(), unasked.begin(), unasked.end());
}

std::function<std::unique_ptr<comm::SerialLine>()> loopLines(SimulatedLoop& loop, const clock::Clock& clock,
                                                             WireRecord& wire)
{
    return [&loop, &clock, &wire] { return std::make_unique<LoopLine>(loop, clock, wire); };
}

}  // namespace qem::testing::simulators::common
