#pragma once
// The Wayne M70 driver (protocol codes 6 "Wayne M70" and 7 "WayneM70D"): single-hose pumps on
// the Wayne line, often on the first Direct port. A poll asks the pump's status; a lifted nozzle
// is authorised by the call rules; a finished delivery is priced from its volume and proven by
// the pump's volume totaliser, read twice, which the posting compares with the reading it holds
// (SaleHandOver::VerifySaleByTotes). After a price download, and at the shift close, the
// totalisers go into Totalise with a row of the totaliser log. Every request and reply is traced
// in Protocol.Log while [Protocol] ProtLog is set.

#include "domain/pumpfile/onebasedarray.h"
#include "till/drivers/wayne/driver/waynedriver.h"
#include "till/drivers/wayne/status.h"
#include "till/forecourt/driverkit/errorcount.h"
#include "till/forecourt/pacing/task.h"

#include <optional>
#include <string>

namespace qem::till::drivers::wayne {

inline constexpr int M70Code = 6;
inline constexpr int M70DCode = 7;

// The family's own settings, from [Debug] of the till's settings when the family is created.
struct M70Settings {
    bool DebugWaynem70 = false;  // the status of every poll in the pump's message list
};
M70Settings readM70Settings();

// Counted as the Direct pumps are; a good reply starts the count again.
inline constexpr forecourt::driverkit::ErrorLimits M70ErrorLimits{
    .warnAt = 0, .giveUpAt = 21, .afterGiveUp = 1, .afterAnswer = 1};

class TfrmWayneM70 final : public WaynePumpDriver {
public:
    // `directPort`: the Direct driver that may hold the same port; the shift close closes it first.
    TfrmWayneM70(forecourt::driverkit::DriverContext& context, M70Settings settings,
                 forecourt::driverkit::PortDevice& directPort);

    // The shift close's reading: the Direct port closed and the pause of the pump's code, this
    // port opened on the pump's interface, hose 1 read, the port closed.
    forecourt::pacing::Task<bool> ReadShiftTotalisers(int pump) override;

private:
    struct StatusReply {
        std::uint8_t code = 0;
        std::optional<M70Status> status;  // nothing for a code the driver does not know
        std::uint32_t volumeCount = 0;
    };

    forecourt::pacing::Task<> pollStep(int pump) override;
    forecourt::pacing::Task<> pollPump(int pump);
    forecourt::pacing::Task<std::optional<StatusReply>> askStatus(int pump);
    forecourt::pacing::Task<> onFailedPoll(int pump);
    void noteStandAlone(int pump, bool alone);
    forecourt::pacing::Task<> HandleCall(int pump);
    // True when the authorisation went out.
    forecourt::pacing::Task<bool> AuthorisePump(int pump);
    forecourt::pacing::Task<bool> SendHosePrice(int pump);
    forecourt::pacing::Task<> saleStep(int pump, std::uint32_t volumeCount);
    forecourt::pacing::Task<std::optional<double>> ReadSaleTotaliser(int pump);
    // Hose 1's litres and money into Totalise and ToteLog; true when both were read and stored.
    forecourt::pacing::Task<bool> readTotalisersIntoTables(int pump);

    // Protocol.Log while [Protocol] ProtLog is set.
    void WriteProtocolLog(const std::string& tag, int pump, const std::string& text);

    M70Settings settings_;
    forecourt::driverkit::PortDevice& directPort_;
    domain::pumpfile::OneBasedArray<bool, domain::pumpfile::MaxPumps> standAlone_{};
    bool protocolLog_ = false;  // [Protocol] ProtLog, read at each poll and shift read  // the pump's stand-alone spell is told
};

}  // namespace qem::till::drivers::wayne
