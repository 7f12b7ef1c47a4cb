#pragma once
// Devices that share one serial line and speak at different rates, as a pump loop and the tag
// reader the host lends its port to: the host's bytes reach the device that listens at the rate
// the line is set to when they are served; at any other rate nobody understands them. What a
// device sends unasked reaches the host whatever the rate.

#include "testing/pty/ptypair.h"
#include "testing/simulators/common/simulatedloop.h"

#include <functional>
#include <vector>

namespace qem::testing::simulators::common {

class SharedLine final : public SimulatedLoop {
public:
    // `rateNow`: the line's rate in baud as the host has set it.
    explicit SharedLine(std::function<unsigned()> rateNow) : rateNow_(std::move(rateNow)) {}

    // `device` hears what is sent at `baud`.
    void add(SimulatedLoop& device, unsigned baud) { devices_.push_back({&device, baud}); }

    Bytes exchange(ByteView written) override;
    Bytes unasked() override;

private:
    struct Listener {
        SimulatedLoop* device;
        unsigned baud;
    };
    std::function<unsigned()> rateNow_;
    std::vector<Listener> devices_;
};

// The rate the component has set on the pty's line.
unsigned ptyLineRate(const pty::PtyPair& line);

}  // namespace qem::testing::simulators::common
