#pragma once
// A forecourt of 32 PetroTec pumps behind one multiplexer box on a pty, on a fresh station. A
// round is what the till does for the box in the time of one poll cycle: a delivery on each of
// the pumps that deliver (its call, start, hose back and sale read from the box, answered, posted
// and cleared) and a poll of every pump; a round of a real cycle carries fewer frames. With eight
// delivering, 20 rounds, at 4800 baud 8N2. The driver's receive timer runs on the event loop, so
// a QCoreApplication must exist.

#include "testing/simulators/common/servedloop.h"
#include "testing/simulators/petrotec/multiplexerbox.h"
#include "testing/station/tempstation.h"
#include "till/drivers/petrotec/driver/petroprot.h"
#include "till/forecourt/driverkit/bench/benchround.h"
#include "till/forecourt/driverkit/bench/makerrounds.h"
#include "till/forecourt/driverkit/bench/timedhandoffs.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"
#include "till/forecourt/pacing/tests/queuedclockpacer.h"

#include <functional>
#include <string>
#include <vector>

namespace qem::till::drivers::petrotec::bench {

// The posting as the till does it in the end: the pump's file is reset once the sale is posted.
class ResettingSales final : public forecourt::driverkit::SaleHandOver {
public:
    bool ReadPumpSale(int pump) override;
    forecourt::pacing::Task<> CommitSale(int pump) override;
    // The box proves its sales itself: no totaliser check is asked for.
    forecourt::pacing::Task<bool> VerifySaleByTotes(int) override { co_return false; }
    void ResetPumpAfterSale(int, const std::string&) override {}
};

class BoxRound final : public forecourt::driverkit::bench::BenchRound {
public:
    static constexpr int PumpCount = 32;

    // Pumps 1 .. `delivering` deliver in every round.
    explicit BoxRound(int delivering);

    forecourt::driverkit::bench::RoundCost run() override;
    std::vector<std::string> errors() const override { return parts_.errorLog; }

private:
    // Serves the event loop until `done` holds; throws after a bound of the loop's clock.
    void runUntil(const std::function<bool()>& done, const char* what);
    void deliverAndPoll();
    using BoxPump = testing::simulators::petrotec::BoxPump;
    // Whether `holds` of every delivering pump.
    bool everyDelivering(bool (BoxPump::*holds)() const);

    testing::station::TempStation station_;
    testing::simulators::petrotec::MultiplexerBox box_{served_};
    testing::simulators::common::ServedLoop served_{comm::tPort::COM1, box_,
                                                    testing::simulators::petrotec::ServeThreshold};
    forecourt::pacing::testing::QueuedClockPacer pacer_{served_};
    ResettingSales sales_;
    forecourt::driverkit::testing::DriverContextParts parts_{served_, pacer_, {}, &sales_};
    int delivering_;
    double litres_ = 10.0;
    forecourt::driverkit::bench::HandOffTimer fileWrites_;
    TFrmPetroTecMuliplexer driver_;
};

forecourt::driverkit::bench::MakerRounds petrotecRounds();

}  // namespace qem::till::drivers::petrotec::bench
