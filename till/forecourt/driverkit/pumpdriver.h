#pragma once
// What the protocol host needs of every device it opens and of every pump driver. A maker's
// driver family registers its drivers (driverregistry.h); the host never names a maker. All of
// it runs in the main thread; what waits on the wire is a Task, so the thread serves the screen
// meanwhile.

#include "till/forecourt/pacing/task.h"

#include <string>

namespace qem::till::forecourt::driverkit {

// A device that owns one serial port: a pump driver, or a tag reader of an interface.
class PortDevice {
public:
    virtual ~PortDevice() = default;

    // Opens the port (0 = COM1) unless it is open already; throws when it cannot.
    virtual void Connect(int port) = 0;
    // Closes the port when it is open. Devices that have no close of their own keep it open.
    virtual void ClosePort() {}
    virtual bool portOpen() const = 0;
};

class PumpDriver : public PortDevice {
public:
    // One poll of one pump. Does nothing while StopPolling is set. At the end of a delivery it
    // follows the hand-over of deliveryend.h.
    virtual pacing::Task<> Poll(int pump) = 0;

    // The pump's closing totalisers into Totalise for the shift close; true when they were read.
    virtual pacing::Task<bool> ReadShiftTotalisers(int pump) = 0;
    // The same for one hose, for the drivers that read hose by hose; the others read none here.
    virtual pacing::Task<bool> ReadHoseShiftTotalisers(int pump, int hose);

    // The tag read at the pump over the driver's own loop; empty when none was read or the driver
    // reads no tags.
    virtual pacing::Task<std::string> ReadTag(int pump);

    // The technician's clear of a pump that hangs in a sale: the controller's reset of each of the
    // pump's hoses, for the makers whose controller keeps a hose state of its own (AGW, PetroTec).
    // A hose whose reset fails is passed over. The others have nothing to reset.
    virtual pacing::Task<> ResetHoses(int pump);

    // Whether the driver sends the till's presets to its pumps; a pre-pay on a pump whose driver
    // does not would take the money and limit nothing.
    virtual bool SendsPresets() const { return true; }
};

}  // namespace qem::till::forecourt::driverkit
