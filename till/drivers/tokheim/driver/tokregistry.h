#pragma once
// The Tokheim family: both loops with what they share, the protocol codes they poll and the
// interface kinds they open.

#include "till/drivers/tokheim/driver/tokaprot.h"
#include "till/drivers/tokheim/driver/tokbprot.h"
#include "till/forecourt/driverkit/driverregistry.h"

namespace qem::tokheim {

// PumpType "Tokheim A" and "Tokheim B".
inline constexpr int LoopACode = 1;
inline constexpr int LoopBCode = 2;

class TokheimFamily final : public DriverFamily {
public:
    explicit TokheimFamily(DriverContext& context);

    // Loop A before pumps 5 and 11 asks loop B's first pump for its status, when loop B serves
    // pump 17; the ports are opened by their interfaces, never before a poll.
    std::optional<PumpPolling> polling(int protocolCode) override;
    // "Tokheim Direct A" opens loop A, "Tokheim Direct B" loop B and its timer.
    bool openInterface(const InterfaceOpening& opening) override;

    TFrmTokA& loopA() { return loopA_; }
    TfrmTokB& loopB() { return loopB_; }

private:
    Task<> askLoopBFirstPump(int pump);

    DriverContext& context_;
    TokheimShared shared_;
    TFrmTokA loopA_;
    TfrmTokB loopB_;
};

void registerTokheimDrivers(DriverRegistry& registry);

}  // namespace qem::tokheim
