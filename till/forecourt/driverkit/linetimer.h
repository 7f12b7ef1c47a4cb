#pragma once
// A driver's own timer on its line, for makers whose line is also served between polls (the
// Tokheim loop-B driver asks its authorised pumps every second; the PetroTec box speaks unasked
// and is read every few milliseconds). Every `interval` the job runs on the line's turn, so it
// never cuts into a poll's exchange, and only while the line is open. It needs a pacer that
// resumes from an event loop; it stops when stopped or destroyed.

#include "till/forecourt/driverkit/pacedline.h"
#include "till/forecourt/pacing/pacer.h"
#include "till/forecourt/pacing/task.h"

#include <chrono>
#include <functional>
#include <optional>

namespace qem::till::forecourt::driverkit {

class LineTimer {
public:
    LineTimer(PacedLine& line, pacing::Pacer& pacer, std::chrono::milliseconds interval,
              std::function<pacing::Task<>()> job);

    void start();
    void stop() { running_.reset(); }
    bool running() const { return running_.has_value(); }

private:
    pacing::Task<> run();

    PacedLine& line_;
    pacing::Pacer& pacer_;
    std::chrono::milliseconds interval_;
    std::function<pacing::Task<>()> job_;
    std::optional<pacing::Task<>> running_;  // last: stopped before the rest goes
};

}  // namespace qem::till::forecourt::driverkit
