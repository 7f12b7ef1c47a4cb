#pragma once
// The multiplexer driver with a simulated box on its line, in memory. The receive timer runs on
// the event loop; every pause the driver makes moves the test's clock on at once, so the box
// measures its silences on the driver's time and no test sleeps.

#include "platform/clock/manualclock.h"
#include "testing/simulators/common/loopline.h"
#include "testing/simulators/petrotec/multiplexerbox.h"
#include "testing/station/tempstation.h"
#include "till/drivers/petrotec/driver/petroprot.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"
#include "till/forecourt/pacing/tests/queuedclockpacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qem::till::drivers::petrotec {

// The box and the line the driver meets it on, made before the driver's context.
struct PetroBoxLine {
    clock::ManualClock clock;
    testing::simulators::petrotec::MultiplexerBox box{clock};
    testing::simulators::common::WireRecord wire;
    forecourt::pacing::testing::QueuedClockPacer pacer{clock};
};

class PetroBoxTest : public testing::station::StationTest,
                     protected PetroBoxLine,
                     protected forecourt::driverkit::testing::DriverContextParts {
protected:
    static constexpr int BoxPort = 1;  // COM2

    PetroBoxTest();

    // Pump `pump` on the box and in the till: its hoses draw grade 1 from tank 1 at `price`.
    testing::simulators::petrotec::BoxPump& addPump(int pump, text::Currency price,
                                                    testing::simulators::petrotec::PumpCounting counting = {});
    void writeTillSettings(const std::string& text);
    // The driver, created and connected with `settings` (its receive timer runs from now on).
    TFrmPetroTecMuliplexer& connect(PetroTecSettings settings = {});

    // Runs the event loop until `done` holds or `most` has passed on the driver's clock; true
    // when it holds.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds most = std::chrono::seconds(5));
    void runFor(std::chrono::milliseconds span);
    // Runs one poll to its end.
    void poll(int pump);

    // What the till put on the line, in order, and its frames among it (answers left out).
    std::string sentByTill() const;
    std::vector<std::string> tillFrames() const;

    std::optional<TFrmPetroTecMuliplexer> driver;
};

inline text::Currency money(double value) { return text::Currency::fromDouble(value); }

}  // namespace qem::till::drivers::petrotec
