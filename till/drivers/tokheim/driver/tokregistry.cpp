/*
 * Joins the two loop drivers into one driver family: a protocol code picks the driver that polls,
 * an interface kind picks the loop to open, and some loop A polls are led by a status request to
 * loop B's first pump. Both drivers are built on the same shared object. A polling handed out
 * keeps pointers into this family, so the family must outlive it.
 */
#include "till/drivers/tokheim/driver/tokregistry.h"

#include <functional>

namespace qem::till::drivers::tokheim {

namespace {

constexpr int tokLoopBFirstPump = 17;

bool tokAsksLoopBFirst(int pump) { return pump == 5 || pump == 11; }

}  // namespace

TokheimFamily::TokheimFamily(forecourt::driverkit::DriverContext& context)
    : context_(context), loopA_(context, shared_), loopB_(context, shared_)
{
}

forecourt::pacing::Task<> TokheimFamily::askLoopBFirstPump(int pump)
{
    // PumpCount is tested before the lookup, so entry 17 of the pumps is read only when more than
    // 16 are set up.
    if (tokAsksLoopBFirst(pump) && context_.settings.PumpCount > 16 &&
        context_.pumps[tokLoopBFirstPump].PumpProtocol == LoopBCode)
        co_await loopB_.SendStatusRequest(pumpAddress(Loop::B, tokLoopBFirstPump));
}

std::optional<forecourt::driverkit::PumpPolling> TokheimFamily::polling(int protocolCode)
{
    if (protocolCode != LoopACode && protocolCode != LoopBCode)
        return std::nullopt;
    forecourt::driverkit::PumpPolling polling;
    polling.connectBeforePoll = false;
    if (protocolCode == LoopACode) {
        polling.driver = &loopA_;
        polling.beforePoll = std::bind_front(&TokheimFamily::askLoopBFirstPump, this);
    } else {
        polling.driver = &loopB_;
    }
    return polling;
}

bool TokheimFamily::openInterface(const forecourt::driverkit::InterfaceOpening& opening)
{
    if (opening.kind == "Tokheim Direct A") {
        loopA_.Connect(opening.port);
        return true;
    }
    if (opening.kind == "Tokheim Direct B") {
        loopB_.Connect(opening.port);
        // The timer starts only after Connect has returned; if that throws, no timer runs.
        loopB_.startTimer();
        return true;
    }
    return false;
}

void registerTokheimDrivers(forecourt::driverkit::DriverRegistry& registry)
{
    registry.addFamily(
        [](forecourt::driverkit::DriverContext& context) { return std::make_unique<TokheimFamily>(context); });
}

}  // namespace qem::till::drivers::tokheim
