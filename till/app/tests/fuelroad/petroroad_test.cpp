// One PetroTec delivery from the nozzle to the receipt: the box reports the call, the till
// authorises the pump at its price, the box reports the delivery, the hose back and, asked, the
// sale; the till stores and posts it, answers "!" and clears the pump; the cashier rings it up and
// takes cash. The till's screen keeps running meanwhile: the driver reads the box on its timer.

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/simulators/petrotec/multiplexerbox.h"
#include "till/app/tests/fuelroad/fuelroadfixture.h"
#include "till/app/ui/mainscreen.h"
#include "till/app/ui/tillforecourt.h"
#include "till/forecourt/pacing/tests/queuedclockpacer.h"
#include "till/forecourt/posting/killtest/stationfigures.h"
#include "till/forecourt/ui/pumptile.h"
#include "till/forecourt/ui/pumptilespanel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

namespace qem::till::app::fuelroad {
namespace {

namespace k = domain::pumpfile::pumpkeys;
using qem::testing::simulators::petrotec::BoxPump;

class PetroRoad : public FuelRoadTill {
protected:
    PetroRoad() : FuelRoadTill("petrotec")
    {
        serving.manual.set(clock.now());
        // The demo's pumps: region A, litres in hundredths.
        box.addPump(RoadPump,
                    {.digits = qem::till::drivers::petrotec::PumpDigits::Five, .region = 'A', .commaLit = '1'});
    }

    // Serves the till's event loop until `done` holds; false after ten seconds.
    static bool runUntil(const std::function<bool()>& done)
    {
        QElapsedTimer bound;
        bound.start();
        while (!done()) {
            if (bound.elapsed() > 10000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    BoxPump& pump() { return box.pump(RoadPump); }

    qem::testing::pty::PtyPort device{comm::tPort::COM1};
    qem::testing::simulators::petrotec::MultiplexerBox box{serving};
    qem::testing::simulators::common::ServingClock serving{device, box,
                                                           qem::testing::simulators::petrotec::ServeThreshold};
    qem::till::forecourt::pacing::testing::QueuedClockPacer queued{serving};
};

TEST_F(PetroRoad, APetroTecDeliveryBecomesAPaidSaleWithItsReceipt)
{
    const auto before = forecourt::posting::testing::readStationFigures();
    startTill(&serving, &queued);
    ASSERT_TRUE(runUntil([&] { return box.startUps() == 1; })) << "the till opens the box's line";

    pump().liftNozzle(1);
    ASSERT_TRUE(runUntil([&] { return pump().authorised(); }));
    EXPECT_EQ(pump().price(), text::Currency::fromDouble(22.49)) << "authorised at the hose's price";
    pump().deliver(20.0);
    pump().hangUp();
    ASSERT_TRUE(runUntil([&] { return pump().saleRead(); })) << "the sale is taken and the pump cleared";
    EXPECT_EQ(box.answers(), "!!!!") << "call, delivery start, hose back and sale, each answered once";
    EXPECT_EQ(box.repeats(), 0);

    expectStackedOnce(20.0, text::Currency::fromDouble(449.80));
    EXPECT_EQ(forecourt::posting::testing::readSaleRows("TempData", "PumpSale"),
              forecourt::posting::testing::readSaleRows("DispData", "Display"))
        << "and on the shift's pump sales";
    EXPECT_FALSE(domain::pumpfile::PumpFile(RoadPump).read(k::IdleToDisp));
    auto expected = before;
    forecourt::posting::testing::addDelivery(expected, delivery(20.0, ""));
    EXPECT_EQ(
        forecourt::posting::testing::figureDifferences(forecourt::posting::testing::readStationFigures(), expected),
        std::vector<std::string>{});
    pump().returnToIdle();

    ringUpAndPayCash(RoadPump, "500");

    EXPECT_EQ(screen().lblChange->text(), "R  50.20");
    EXPECT_TRUE(forecourt::posting::testing::readSaleRows("DispData", "Display").empty())
        << "the delivery left the stack with the sale";
    db::Table sold("TempData", "SaleMast");
    sold.open();
    ASSERT_EQ(sold.recordCount(), 1);
    EXPECT_TRUE(sold.fieldByName(field::SaleMast::FuelSale).asBoolean());
    EXPECT_DOUBLE_EQ(sold.fieldByName(field::SaleMast::Quantity).asFloat(), 20.0);
    const std::string receipt = station.readFile("C:\\QemPos\\Receipts\\" + std::to_string(FirstInvoice) + ".Rec");
    EXPECT_NE(receipt.find(" 1  1  UNLEADE-22.49 20.00        449.80\r\n"), std::string::npos) << receipt;
}

}  // namespace
}  // namespace qem::till::app::fuelroad
