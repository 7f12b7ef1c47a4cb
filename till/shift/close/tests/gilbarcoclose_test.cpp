// A close over Gilbarco pumps on a simulated loop: the totals the pumps answer reach the
// electronic totaliser section; a pump that does not answer is shown as not read.

#include "testing/simulators/gilbarco/loopsimulator.h"
#include "till/drivers/gilbarco/driver/gilregistry.h"
#include "till/shift/close/tests/loopclose.h"

namespace qem::till::shift::close {
namespace {

class GilbarcoClose : public testing::LoopClose<qem::testing::simulators::gilbarco::LoopSimulator> {
protected:
    GilbarcoClose()
        : LoopClose("gilbarco", qem::testing::simulators::gilbarco::ServeThreshold,
                    drivers::gilbarco::registerGilbarcoDrivers, drivers::gilbarco::LoopACode)
    {
    }
};

TEST_F(GilbarcoClose, TheTotalsAPumpAnswersAreTheActualFiguresOfTheElectronicSection)
{
    loop.addPump(1, true).setTotalisers(5021.0, text::Currency::fromDouble(112922.29));
    loop.addPump(2, true).setTotalisers(3000.0, text::Currency::fromDouble(66390.00));

    const std::string report = closeAndReadReport();

    for (const char* lines : {"1  1          5,020.0         112,899.80\r\n"
                              "              5,021.0         112,922.29\r\n",
                              "2  1          3,000.0          66,390.00\r\n"
                              "              3,000.0          66,390.00\r\n",
                              "3  1              0.0               0.00\r\n"
                              "             Not read\r\n",
                              "Standalone Liters  \r\n"
                              "Pump / Hose  : 1 / 1    1.0\r\n"})
        EXPECT_NE(report.find(lines), std::string::npos) << lines << "\nin\n" << report;
    EXPECT_TRUE(pumps[1].PumpTotesRead);
    EXPECT_FALSE(pumps[3].PumpTotesRead);
}

}  // namespace
}  // namespace qem::till::shift::close
