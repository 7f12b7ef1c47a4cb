#pragma once
// The Tokheim family: both loops with what they share, the protocol codes they poll and the
// interface kinds they open.

#include "till/drivers/tokheim/driver/tokaprot.h"
#include "till/drivers/tokheim/driver/tokbprot.h"
#include "till/forecourt/driverkit/driverregistry.h"

namespace qem::till::drivers::tokheim {

// PumpType "Tokheim A" and "Tokheim B".
inline constexpr int LoopACode = 1;
inline constexpr int LoopBCode = 2;

class TokheimFamily final : public forecourt::driverkit::DriverFamily {
public:
    explicit TokheimFamily(forecourt::driverkit::DriverContext& context);

    // Loop A before pumps 5 and 11 asks loop B's first pump for its status, when loop B serves
    // pump 17; the ports are opened by their interfaces, never before a poll.
    std::optional<forecourt::driverkit::PumpPolling> polling(int protocolCode) override;
    // "Tokheim Direct A" opens loop A, "Tokheim Direct B" loop B and its timer.
    bool openInterface(const forecourt::driverkit::InterfaceOpening& opening) override;

    TFrmTokA& loopA() { return loopA_; }
    TfrmTokB& loopB() { return loopB_; }

private:
    forecourt::pacing::Task<> askLoopBFirstPump(int pump);

    forecourt::driverkit::DriverContext& context_;
    TokheimShared shared_;
    TFrmTokA loopA_;
    TfrmTokB loopB_;
};

void registerTokheimDrivers(forecourt::driverkit::DriverRegistry& registry);

}  // namespace qem::till::drivers::tokheim
