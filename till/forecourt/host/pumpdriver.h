#pragma once
// What the protocol host needs of every device it opens and of every pump driver. Each maker's
// driver implements PumpDriver and registers a factory (driverregistry.h); the host never names
// a driver class. Everything here runs in the main thread.

#include <string>
#include <string_view>

namespace qem {

// A device that owns one serial port: the pump drivers and the tag readers of the interfaces.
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
    virtual void Poll(int pump) = 0;

    // The pump's closing totalisers into Totalise for the shift close; true when they were read.
    virtual bool ReadShiftTotalisers(int pump) = 0;
    // The same for one hose, for the drivers that read hose by hose; the others read none here.
    virtual bool ReadHoseShiftTotalisers(int /*pump*/, int /*hose*/) { return false; }

    // The tag read at the pump over the driver's own loop; empty when none was read or the driver
    // reads no tags.
    virtual std::string ReadTag(int /*pump*/) { return {}; }

    // Loop B of the Tokheim family: a status request to an address on its loop.
    virtual void SendStatusRequest(std::string_view /*address*/) {}

    // The line rate of a loop whose rate the interface settings choose (Gilbarco).
    virtual void setLineRate(int /*baud*/) {}

    // The technician's clear of a pump that hangs in a sale: the controller's reset of each of the
    // pump's hoses, for the makers whose controller keeps a hose state of its own (AGW, PetroTec).
    // A hose whose reset fails is passed over. The others have nothing to reset.
    virtual void ResetHoses(int /*pump*/) {}
};

}  // namespace qem
