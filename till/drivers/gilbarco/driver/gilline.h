#pragma once
// One Gilbarco loop's serial line: its port and the fixed waits between the bytes. Bytes go out
// one at a time; answers are taken as the input queue holds them.

#include "common/comm/tcomm.h"
#include "platform/clock/clock.h"
#include "till/drivers/gilbarco/digits.h"

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace qem::gilbarco {

// The waits around the two attempts of a sale or totals read.
struct AnswerTiming {
    std::chrono::milliseconds beforeFirst;
    std::chrono::milliseconds beforeSecond;
    std::chrono::milliseconds afterCommand;
};

class GilLine {
public:
    explicit GilLine(Clock& clock);

    // Opens the port (0 = COM1) with the loop's rate and parity; false when it cannot.
    bool open(int port);
    void close();
    bool isOpen() const { return comm_.isOpen(); }
    void setBaud(TBaud baud) { comm_.Baud = baud; }

    void pause(std::chrono::milliseconds duration) { clock_.sleepFor(duration); }
    void send(std::uint8_t byte) { comm_.SendByte(byte); }
    int waiting() { return comm_.InQue(); }
    // Everything waiting in the input queue.
    Bytes readWaiting();
    // Reads and drops bytes while any are waiting.
    void FlushInput();
    // True once at least `count` bytes wait, looking `passes` times in all.
    bool WaitForBytes(std::size_t count, int passes);

private:
    Clock& clock_;
    TComm comm_;
};

}  // namespace qem::gilbarco
