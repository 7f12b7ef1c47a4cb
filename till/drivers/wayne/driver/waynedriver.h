#pragma once
// What the Wayne drivers share: a port of their own on the current loop, the driver kit's voice
// and call rules, the pumps the line can address, and the preset frames of a pre-pay.

#include "till/drivers/wayne/driver/wayneline.h"
#include "till/drivers/wayne/family.h"
#include "till/forecourt/driverkit/callrules.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/drivervoice.h"
#include "till/forecourt/driverkit/pumpdriver.h"
#include "till/forecourt/pacing/task.h"

#include <optional>
#include <string>

namespace qem::till::drivers::wayne {

class WaynePumpDriver : public forecourt::driverkit::PumpDriver {
public:
    void Connect(int port) override { line_.connect(port); }
    void ClosePort() override { line_.close(); }
    bool portOpen() const override { return line_.isOpen(); }

    // Does nothing while StopPolling is set, or for pump 32. A failure ends the poll, is told
    // once, and the next poll starts afresh.
    forecourt::pacing::Task<> Poll(int pump) final;

protected:
    // `portName` stands for the port in Error.Log.
    WaynePumpDriver(forecourt::driverkit::DriverContext& context, std::string portName);

    // One poll of an addressable pump, on the line's turn.
    virtual forecourt::pacing::Task<> pollStep(int pump) = 0;
    // Pump 32 has no address on the line: told once in Error.Log, never polled.
    bool addressable(int pump);
    // The price request of the hose's price; nothing (told once, and in the pump's messages)
    // for a price the field cannot carry or a hose without one, which stays pending.
    std::optional<Bytes> priceRequestFor(int pump, int hose, Family family);
    // A finished sale that cannot be read is tried again at every poll: told once, and the tile
    // says why the sale waits.
    void cannotCapture(int pump, const std::string& why);
    // The sale's price per litre, to thousandths; nothing (told as above) when the hose has none.
    std::optional<text::Currency> salePrice(int pump, int hose);
    // The pending pre-pay's preset frames, which go ahead of the pump's authorisation. False, with
    // the pre-pay dropped and told, when the preset field cannot carry its litres.
    forecourt::pacing::Task<bool> sendPreset(int pump, Family family);

    forecourt::driverkit::DriverContext& context_;
    std::string portName_;
    forecourt::driverkit::DriverVoice voice_;
    forecourt::driverkit::CallRules callRules_;
    WayneLine line_;
};

}  // namespace qem::till::drivers::wayne
