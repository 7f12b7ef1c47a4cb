#pragma once
// The request to the tank-gauge program before a shift closes: [Main] DoCall := 1 in its mailbox
// QemGaugeWatch.Ini; the program reads the gauge, writes each tank's readings into the same file
// and sets DoCall back to 0. The till waits for that on its pacer, so the screen and the polls go
// on meanwhile, and gives up after 30 seconds.

#include "platform/log/errorlogwriter.h"
#include "till/forecourt/pacing/pacer.h"
#include "till/forecourt/pacing/task.h"

#include <chrono>
#include <functional>

namespace qem::till::setup {

class GaugeMailbox {
public:
    virtual ~GaugeMailbox() = default;
    virtual void requestReading() = 0;
    // True until the gauge program has answered the request.
    virtual bool readingPending() const = 0;
};

// The mailbox file of the station's gauge program.
class GaugeWatchFile final : public GaugeMailbox {
public:
    void requestReading() override;
    bool readingPending() const override;
};

inline constexpr std::chrono::milliseconds GaugeCheckInterval{500};
inline constexpr std::chrono::seconds GaugeAnswerLimit{30};

// TMainScreen.ReadElectronicTankLevels: true when the gauge answered in time. A timeout is
// written to Error.Log; the file then holds the readings of an earlier request. `checked` is told
// after each look at the mailbox (the progress bar).
forecourt::pacing::Task<bool> ReadElectronicTankLevels(GaugeMailbox& mailbox, forecourt::pacing::Pacer& pacer,
                                                       log::ErrorLogWriter writeErrorLog,
                                                       std::function<void()> checked);

}  // namespace qem::till::setup
