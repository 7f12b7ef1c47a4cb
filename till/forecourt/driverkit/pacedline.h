#pragma once
// A pump driver's serial line: its port over the serial-line seam of TComm, the protocol's pauses
// through the pacer, and the turn that keeps exchanges on one line (a poll, a timer's exchange,
// a shift-close read) from interleaving. Bytes go out as the protocol writes them and answers are
// taken as the input queue holds them: the line adds no framing and no time-out of its own.

#include "common/comm/commtypes.h"
#include "common/comm/tcomm.h"
#include "common/linecodec/linebytes.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/pacing/asynclock.h"
#include "till/forecourt/pacing/pacer.h"
#include "till/forecourt/pacing/task.h"

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace qem::till::forecourt::driverkit {

// The line settings a protocol runs at; the port comes from the interface.
struct LineShape {
    comm::TBaud baud = comm::TBaud::b9600;
    comm::tParitet parity = comm::tParitet::Zero;
    comm::tDataBit dataBits = 8;
    comm::tStopBits stopBits = comm::tStopBits::s10;
};

// The waits of a count of waiting bytes: one before counting, one between two looks, one after.
struct CountingWaits {
    std::chrono::milliseconds before;
    std::chrono::milliseconds perPass;
    std::chrono::milliseconds after;
};

class PacedLine {
public:
    PacedLine(pacing::Pacer& pacer, const SerialLineFactory& lines, LineShape shape);

    // Opens the port (0 = COM1 .. 7 = COM8) with the line's settings; false when it cannot.
    bool open(int port);
    void close();
    bool isOpen() const { return comm_.isOpen(); }
    // Takes effect at the next open.
    void setBaud(comm::TBaud baud) { comm_.Baud = baud; }
    comm::TBaud baud() const { return comm_.Baud; }

    // One byte; several back to back, with no pause between them.
    void send(std::uint8_t byte);
    void send(linecodec::ByteView bytes);

    // Bytes waiting in the input queue.
    int waiting();
    // Everything waiting (nothing while the port is closed).
    linecodec::Bytes readWaiting();
    // At most `most` of the bytes waiting; the rest stay.
    linecodec::Bytes read(std::size_t most);
    // Reads and drops bytes while any are waiting.
    void drain();

    pacing::Pacer::PauseAwaiter pause(std::chrono::milliseconds duration) { return pacer_.pause(duration); }
    // True once at least `count` bytes wait: after `waits.before`, it looks up to `passes` − 1
    // times, `waits.perPass` apart, then waits `waits.after`; it reads nothing.
    pacing::Task<bool> waitForBytes(std::size_t count, int passes, CountingWaits waits);

    // The line's turn: `auto turn = co_await line.turn();` holds the line until `turn` goes.
    pacing::AsyncLock::TurnAwaiter turn() { return turns_.turn(); }

    // Line errors the port reports (parity, framing, overrun), with the port's error code.
    void onLineError(std::function<void(int code)> told);

private:
    pacing::Pacer& pacer_;
    comm::TComm comm_;
    pacing::AsyncLock turns_;
};

}  // namespace qem::till::forecourt::driverkit
