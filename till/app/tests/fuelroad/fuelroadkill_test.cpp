// A till killed anywhere in the posting of a Gilbarco delivery: the child till is killed after
// one more step of its posting each round, started again to finish, and the delivery must be on
// the stack exactly once with the forecourt's figures moved once; the cashier then sells it.

#include "platform/db/table.h"
#include "testing/process/killablechild.h"
#include "till/app/tests/fuelroad/fuelroadfixture.h"
#include "till/app/tests/fuelroad/loopinrealtime.h"
#include "till/app/ui/mainscreen.h"
#include "till/forecourt/posting/killtest/stationfigures.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace qem::till::app::fuelroad {
namespace {

using qem::till::drivers::gilbarco::Command;
using qem::till::drivers::gilbarco::Status;
using qem::testing::simulators::gilbarco::SimulatedPump;

// The pump's side while a till child runs: the loop served in real time, and a customer who
// lifts the nozzle once the till has sent the pump its price and polled it again, fills up once
// the pump is authorised and hangs up; the pump goes back to Idle once the till has read the sale.
class CustomerAtThePump {
public:
    CustomerAtThePump(qem::testing::pty::PtyPair& line, qem::testing::simulators::gilbarco::LoopSimulator& loop,
                      SimulatedPump& pump, double litres)
        : pump_(pump),
          litres_(litres),
          arrival_(pump.commands().size()),
          loop_(line, loop, std::chrono::milliseconds(20), [this] { step(); })
    {
    }

private:
    void step()
    {
        if (!lifted_ && pump_.status() == Status::Idle && polledAfterPriceDownload()) {
            pump_.liftNozzle();
            lifted_ = true;
        } else if (pump_.status() == Status::PPay) {
            pump_.deliver(litres_);
            pump_.hangUp();
        } else if (pump_.status() == Status::Money && pump_.saleRead()) {
            pump_.returnToIdle();
        }
    }
    bool polledAfterPriceDownload() const
    {
        const auto& commands = pump_.commands();
        const auto download = std::find(commands.begin() + static_cast<std::ptrdiff_t>(arrival_), commands.end(),
                                        Command::DataRequest);
        return download != commands.end() && std::find(download, commands.end(), Command::Status) != commands.end();
    }

    SimulatedPump& pump_;
    double litres_;
    std::size_t arrival_;
    bool lifted_ = false;
    LoopInRealTime loop_;  // last: serves while the members above live
};

qem::testing::process::KillableChild startTillChild()
{
    return qem::testing::process::KillableChild(QEM_FUEL_TILL_CHILD, {});
}

class FuelRoadKill : public FuelRoadTest {
protected:
    FuelRoadKill() { pump.setPrice(text::Currency::fromDouble(22.49)); }
};

TEST_F(FuelRoadKill, ATillKilledAnywhereInThePostingStacksTheDeliveryOnceAndTheCashierSellsIt)
{
    bool killed = true;
    int killAfter = 0;
    while (killed) {
        ++killAfter;
        ASSERT_LT(killAfter, 100) << "the posting never ends";
        const double litres = 10.0 + 0.5 * killAfter;
        const auto before = forecourt::posting::testing::readStationFigures();
        {
            CustomerAtThePump customer(device, loop, pump, litres);
            const auto run = qem::testing::process::runKilledAfter(killAfter, startTillChild);
            killed = run.killed;
            ASSERT_EQ(run.exitCode, 0) << (killed ? "the restarted till stacks the delivery" : "the till posts the delivery");
        }

        SCOPED_TRACE("killed after " + std::to_string(killAfter) + " posting steps");
        const auto stacked = forecourt::posting::testing::readSaleRows("DispData", "Display");
        ASSERT_EQ(stacked.size(), 1U) << "on the stack exactly once";
        EXPECT_EQ(forecourt::posting::testing::readSaleRows("TempData", "PumpSale").size(),
                  static_cast<std::size_t>(killAfter));
        EXPECT_DOUBLE_EQ(std::get<3>(stacked[0]), litres);
        auto expected = before;
        forecourt::posting::testing::addDelivery(expected, delivery(litres, ""));
        ASSERT_EQ(
            forecourt::posting::testing::figureDifferences(forecourt::posting::testing::readStationFigures(), expected),
            std::vector<std::string>{});

        startTill(&clock);
        ringUpAndPayCash(RoadPump, "500");
        const int invoice = FirstInvoice + killAfter - 1;
        const std::string receipt = station.readFile("C:\\QemPos\\Receipts\\" + std::to_string(invoice) + ".Rec");
        EXPECT_NE(receipt.find("UNLEADE-22.49"), std::string::npos) << receipt;
        EXPECT_TRUE(forecourt::posting::testing::readSaleRows("DispData", "Display").empty());
        stopTill();
    }
    EXPECT_GT(killAfter, 1) << "no round killed the till mid-posting";
    std::cout << "the till was killed at " << killAfter - 1 << " points of the posting\n";
}

}  // namespace
}  // namespace qem::till::app::fuelroad
