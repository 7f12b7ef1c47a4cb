#pragma once
// The serial line of one Wayne driver: the current loop at 9600 8O1, the exchange of a request
// with its echo and reply after the request's wait, requests that get no reply, and a totaliser
// read in its two halves. Every wait goes through the pacer; a closed port sends nothing and
// reads no reply.

#include "till/drivers/wayne/address.h"
#include "till/drivers/wayne/family.h"
#include "till/drivers/wayne/frame.h"
#include "till/drivers/wayne/linetiming.h"
#include "till/drivers/wayne/requests.h"
#include "till/drivers/wayne/result.h"
#include "till/forecourt/driverkit/drivervoice.h"
#include "till/forecourt/driverkit/pacedline.h"
#include "till/forecourt/pacing/task.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace qem::till::drivers::wayne {

class WayneLine {
public:
    // `name` stands for the port in Error.Log ("Wayne Direct", "Wayne M70").
    WayneLine(forecourt::driverkit::DriverContext& context, forecourt::driverkit::DriverVoice& voice, std::string name);

    // Opens the port (0 = COM1) unless it is open; a port that does not open stays closed and is
    // reported once until it opens again.
    void connect(int port);
    void close();
    bool isOpen() const { return line_.isOpen(); }

    // Drains, sends `request`, waits `wait` and reads its echo and the reply behind it.
    forecourt::pacing::Task<Result<FrameValues>> exchange(const Bytes& request, std::chrono::milliseconds wait);
    // A request that gets no reply: drained before, and after its echo has come back, so that the
    // echo never stands in front of the next reply.
    forecourt::pacing::Task<> sendUnanswered(const Bytes& request);

    // Both halves of a totaliser; `drainBeforeLow` drains again after the pause before the low half.
    forecourt::pacing::Task<Result<std::uint32_t>> readTotaliser(LinePump pump, LineHose hose, Family family,
                                                                 Totaliser totaliser, TotaliserPace pace,
                                                                 bool drainBeforeLow);

    forecourt::pacing::Pacer::PauseAwaiter pause(std::chrono::milliseconds duration) { return line_.pause(duration); }
    forecourt::pacing::AsyncLock::TurnAwaiter turn() { return line_.turn(); }
    void drain() { line_.drain(); }
    int waiting() { return line_.waiting(); }

private:
    forecourt::driverkit::DriverVoice& voice_;
    std::string name_;
    forecourt::driverkit::PacedLine line_;
    bool openFailureTold_ = false;
};

// The port of the pump's interface (0 = COM1); nothing when the interface records none.
std::optional<int> interfacePortOfPump(const forecourt::driverkit::DriverContext& context, int pump);

}  // namespace qem::till::drivers::wayne
