#pragma once
// A tag reader on COM3, which a pseudo-terminal stands in for, with a simulated reader on the
// other end. The reader's clock stands still and serves the simulator whenever the reader pauses,
// so the heads answer as they would during the wait and no test sleeps.

#include "testing/pty/ptyport.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/station/tempstation.h"
#include "till/forecourt/driverkit/tagreader.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace qem::till::drivers::tagreaders {

using linecodec::Bytes;

// The reader's end of the line: the pty, the clock that serves the simulator, the pacer on it.
struct ServedReaderLine {
    ServedReaderLine(testing::simulators::common::SimulatedLoop& simulator, std::chrono::milliseconds serveThreshold)
        : clock(device, simulator, serveThreshold)
    {
    }

    testing::pty::PtyPort device{comm::tPort::COM3};
    testing::simulators::common::ServingClock clock;
    forecourt::pacing::ClockPacer pacer{clock};
};

class ReaderTest : public testing::station::StationTest,
                   protected ServedReaderLine,
                   protected forecourt::driverkit::testing::DriverContextParts {
protected:
    static constexpr int ReaderPort = 2;  // COM3

    ReaderTest(testing::simulators::common::SimulatedLoop& simulator, std::chrono::milliseconds serveThreshold);

    // The pump's reader address and head in PumpConf.
    void setPumpConf(int pump, int tag, int head);
    void removePumpConf(int pump);
    void writeTillSettings(const std::string& text);

    std::string read(forecourt::driverkit::TagReader& reader, int pump);
    void clear(forecourt::driverkit::TagReader& reader, int pump);

    // The rate, data bits, parity and stop bits the reader set on the line: "4800 8N1".
    std::string lineSettings() const;
    // The host's bytes on the wire since the last call.
    Bytes sentSince();
    // The pauses the reader made since the last call, in milliseconds.
    std::vector<long> pausesSince();

private:
    std::size_t wireSeen_ = 0;
    std::size_t pausesSeen_ = 0;
};

}  // namespace qem::till::drivers::tagreaders
