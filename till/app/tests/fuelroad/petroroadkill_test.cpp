// A till killed between a PetroTec sale frame and its acknowledgement: the child till is killed
// after one more step of its posting each round and started again to finish; the box, never
// answered, sends the sale again. Every delivery must be on the stack exactly once with the
// forecourt's figures moved once; the cashier then sells it.

#include "platform/clock/systemclock.h"
#include "testing/process/killablechild.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/petrotec/multiplexerbox.h"
#include "till/app/tests/fuelroad/fuelroadfixture.h"
#include "till/app/tests/fuelroad/loopinrealtime.h"
#include "till/forecourt/pacing/tests/queuedclockpacer.h"
#include "till/forecourt/posting/killtest/stationfigures.h"

#include <gtest/gtest.h>

#include <iostream>

namespace qem::till::app::fuelroad {
namespace {

using qem::testing::simulators::petrotec::BoxPump;
using qem::testing::simulators::petrotec::MultiplexerBox;

// The box's side while a till child runs, served in real time: a customer lifts the nozzle once
// the till has opened the line, fills up once the pump is authorised and hangs up; the pump goes
// back to Idle once the till has cleared it.
class CustomerAtTheBox {
public:
    CustomerAtTheBox(qem::testing::pty::PtyPair& line, MultiplexerBox& box, double litres)
        : box_(box), pump_(box.pump(RoadPump)), litres_(litres), startUps_(box.startUps()),
          loop_(line, box, std::chrono::milliseconds(5), [this] { step(); })
    {
    }

private:
    void step()
    {
        if (!lifted_ && pump_.readyForCustomer() && box_.startUps() > startUps_) {
            pump_.liftNozzle(1);
            lifted_ = true;
        } else if (pump_.state() == BoxPump::State::Authorised) {
            pump_.deliver(litres_);
            pump_.hangUp();
        } else if (pump_.saleRead()) {
            pump_.returnToIdle();
        }
    }

    MultiplexerBox& box_;
    BoxPump& pump_;
    double litres_;
    int startUps_;
    bool lifted_ = false;
    LoopInRealTime loop_;  // last: serves while the members above live
};

qem::testing::process::KillableChild startPetroTecTillChild()
{
    return qem::testing::process::KillableChild(QEM_FUEL_TILL_CHILD, {"petrotec"});
}

class PetroRoadKill : public FuelRoadTill {
protected:
    PetroRoadKill() : FuelRoadTill("petrotec")
    {
        box.addPump(RoadPump,
                    {.digits = qem::till::drivers::petrotec::PumpDigits::Five, .region = 'A', .commaLit = '1'});
    }

    qem::testing::pty::PtyPort device{comm::tPort::COM1};
    clock::SystemClock wallClock;
    MultiplexerBox box{wallClock};
    qem::till::forecourt::pacing::testing::QueuedClockPacer queued{clock};
};

TEST_F(PetroRoadKill, ATillKilledBetweenTheSaleAndItsAnswerStacksEveryDeliveryOnce)
{
    bool killed = true;
    int killAfter = 0;
    while (killed) {
        ++killAfter;
        ASSERT_LT(killAfter, 100) << "the posting never ends";
        const double litres = 10.0 + 0.5 * killAfter;
        const auto before = forecourt::posting::testing::readStationFigures();
        {
            CustomerAtTheBox customer(device, box, litres);
            const auto run = qem::testing::process::runKilledAfter(killAfter, startPetroTecTillChild);
            killed = run.killed;
            ASSERT_EQ(run.exitCode, 0) << (killed ? "the restarted till stacks the delivery" : "the till posts the delivery");
        }

        SCOPED_TRACE("killed after " + std::to_string(killAfter) + " posting steps");
        expectStackedOnce(litres, delivery(litres, "").money);
        EXPECT_EQ(forecourt::posting::testing::readSaleRows("TempData", "PumpSale").size(),
                  static_cast<std::size_t>(killAfter));
        auto expected = before;
        forecourt::posting::testing::addDelivery(expected, delivery(litres, ""));
        ASSERT_EQ(
            forecourt::posting::testing::figureDifferences(forecourt::posting::testing::readStationFigures(), expected),
            std::vector<std::string>{});

        startTill(&clock, &queued);
        ringUpAndPayCash(RoadPump, "500");
        EXPECT_TRUE(forecourt::posting::testing::readSaleRows("DispData", "Display").empty());
        stopTill();
    }
    EXPECT_GT(killAfter, 1) << "no round killed the till mid-posting";
    std::cout << "the till was killed at " << killAfter - 1 << " points of the posting\n";
}

}  // namespace
}  // namespace qem::till::app::fuelroad
