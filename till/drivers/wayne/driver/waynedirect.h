#pragma once
// The Wayne Direct drivers: TfrmWayneDirect polls the Wayne Dir and iGem pumps of the first port
// (protocol codes 5 and 9), TfrmWayneDirectB those of the second (11 and 12). One poll is one
// status exchange and what follows from it: the call handling that authorises a lifted nozzle,
// the start of a delivery, the capture of a finished sale (two status reads that agree for Dir
// pumps, the pump's own sale values for iGem pumps) and its hand-over to the posting, failed
// polls counted, and a changed price sent to an idle pump. The shift close reads a pump's
// totalisers hose by hose into Totalise and the totaliser history.

#include "domain/pumpfile/onebasedarray.h"
#include "domain/pumpfile/pumpfile.h"
#include "till/drivers/wayne/driver/waynedriver.h"
#include "till/drivers/wayne/family.h"
#include "till/drivers/wayne/status.h"
#include "till/forecourt/driverkit/deliveryend.h"
#include "till/forecourt/driverkit/errorcount.h"
#include "till/forecourt/pacing/task.h"

#include <chrono>
#include <optional>
#include <string>

namespace qem::till::drivers::wayne {

// PumpType "Wayne Dir", "Wayne IGem", "Wayne DirB", "WayneIGemB".
inline constexpr int DirCode = 5;
inline constexpr int IGemCode = 9;
inline constexpr int DirBCode = 11;
inline constexpr int IGemBCode = 12;

// What sets the drivers of the two ports apart.
struct DirectPort {
    std::string name;  // the port in Error.Log
    int dirCode = 0;
    int igemCode = 0;
    std::chrono::milliseconds betweenIGemSaleReads;
    std::string shiftFailureLine;  // to the sale trace when a pump's shift reading fails
};

// A failed poll shows "Error" only at the 21st in a row, and again every 20th after that.
inline constexpr forecourt::driverkit::ErrorLimits DirectErrorLimits{
    .warnAt = 0, .giveUpAt = 21, .afterGiveUp = 1, .afterAnswer = 1};

class WayneDirectDriver : public WaynePumpDriver {
public:
    // The shift close's reading of the pump: the port opened on the pump's interface, hoses 1 to
    // 3 not yet read at this close read one by one with a pause after each, the port closed.
    // True when every hose of the pump has been read.
    forecourt::pacing::Task<bool> ReadShiftTotalisers(int pump) override;

protected:
    WayneDirectDriver(forecourt::driverkit::DriverContext& context, DirectPort port);

private:
    struct StatusReply {
        DirectStatus status;
        double litres = 0;
    };

    Family familyOf(int pump) const;
    forecourt::pacing::Task<std::optional<StatusReply>> askStatus(int pump, std::chrono::milliseconds wait);
    forecourt::pacing::Task<> pollStep(int pump) override;
    forecourt::pacing::Task<forecourt::DispenserState> actOn(int pump, const StatusReply& reply,
                                                             const domain::pumpfile::PumpFileContents& stored);
    forecourt::pacing::Task<> onFailedPoll(int pump);
    forecourt::pacing::Task<> onMoney(int pump, double litres);

    forecourt::pacing::Task<> HandleCall(int pump, int hose);
    forecourt::pacing::Task<bool> AuthorisePump(int pump, int hose);
    // Every hose's price; PumpPriceChange stays set until all of them went out.
    forecourt::pacing::Task<> downloadPrices(int pump);
    forecourt::pacing::Task<bool> SendHosePrice(int pump, int hose);

    forecourt::pacing::Task<std::optional<forecourt::driverkit::PumpSaleData>> ReadDirectSale(int pump);
    forecourt::pacing::Task<std::optional<forecourt::driverkit::PumpSaleData>> ReadIGemSale(int pump);
    forecourt::pacing::Task<std::optional<std::uint32_t>> readIGemValue(const Bytes& request);
    std::optional<forecourt::driverkit::PumpSaleData> takeSale(int pump, double litres, text::Currency money,
                                                               text::Currency ppl, const char* trace);

    forecourt::pacing::Task<> readShiftHose(int pump, int hose);

    DirectPort port_;
    domain::pumpfile::OneBasedArray<double, domain::pumpfile::MaxPumps> WayneSaleVolume{};
};

class TfrmWayneDirect final : public WayneDirectDriver {
public:
    explicit TfrmWayneDirect(forecourt::driverkit::DriverContext& context);
};

class TfrmWayneDirectB final : public WayneDirectDriver {
public:
    explicit TfrmWayneDirectB(forecourt::driverkit::DriverContext& context);
};

}  // namespace qem::till::drivers::wayne
