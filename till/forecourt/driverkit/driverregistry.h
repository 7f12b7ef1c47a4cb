#pragma once
// Which pump drivers this build of the till has. Each maker's family registers itself here
// (through a library without widgets); the host creates every family when it starts (creating
// one opens no port) and asks the families how to poll a protocol code and what opening an
// interface of Proto.Ini asks of them. The host itself knows no maker: the per-family locks, the
// loop-B requests, the ports two drivers share, the selector of a shared interface kind and each
// family's own settings are the families'.

#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/pumpdriver.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::forecourt::driverkit {

// How the host polls the pumps of one protocol code.
struct PumpPolling {
    PumpDriver* driver = nullptr;
    // The driver's port is opened on the port of the pump's interface before a poll when closed.
    bool connectBeforePoll = true;
    // Drivers that work on the same port, closed first when open.
    std::vector<PortDevice*> closeBeforePoll;
    // Work on another loop before the poll (a status request), when the family has any.
    std::function<pacing::Task<>(int pump)> beforePoll;
    std::chrono::milliseconds pauseAfterPoll{0};
};

// An interface of Proto.Ini being opened.
struct InterfaceOpening {
    std::string_view kind;  // its PumpType, compared exactly
    int port = 0;           // 0 = COM1
    int selector = 0;       // which driver of a kind several families share
    int lineRate = 0;       // its BRate
};

class DriverFamily {
public:
    virtual ~DriverFamily() = default;

    // How the pumps of this protocol code are polled; nothing for another family's code.
    virtual std::optional<PumpPolling> polling(int protocolCode) = 0;
    // Does what opening an interface of this kind asks of the family (opens a port, sets a line
    // rate); false when the kind, or with this selector, is not the family's. Throws when a port
    // that must open does not.
    virtual bool openInterface(const InterfaceOpening& opening);
};

using DriverFamilyFactory = std::function<std::unique_ptr<DriverFamily>(DriverContext&)>;

class DriverRegistry {
public:
    DriverRegistry& addFamily(DriverFamilyFactory factory);
    const std::vector<DriverFamilyFactory>& families() const { return families_; }

private:
    std::vector<DriverFamilyFactory> families_;
};

}  // namespace qem::till::forecourt::driverkit
