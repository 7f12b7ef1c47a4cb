// A close over AGW pumps on a simulated loop: a single-hose pump's reading and every hose of a
// multi-hose pump reach Totalise, hose 2 and readings equal to the table's reference included.

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/simulators/agw/loopsimulator.h"
#include "till/drivers/agw/driver/agwregistry.h"
#include "till/shift/close/tests/loopclose.h"

#include <vector>

namespace qem::till::shift::close {
namespace {

namespace t = field::Totalise;

class AgwClose : public testing::LoopClose<qem::testing::simulators::agw::LoopSimulator> {
protected:
    AgwClose()
        : LoopClose("agw", qem::testing::simulators::agw::ServeThreshold, drivers::agw::registerAgwDrivers,
                    drivers::agw::LoopOneCode)
    {
    }

    static std::vector<double> closingLitres(int pump)
    {
        db::Table totalise("ConfigData", "Totalise");
        totalise.open();
        EXPECT_TRUE(totalise.findKey({pump}));
        std::vector<double> litres;
        for (const auto& field : {t::CloseEToteL1, t::CloseEToteL2, t::CloseEToteL3, t::CloseEToteL4})
            litres.push_back(totalise.fieldByName(field).asFloat());
        return litres;
    }
    static void setReference(int pump, double litres)
    {
        db::Table totalise("ConfigData", "Totalise");
        totalise.open();
        ASSERT_TRUE(totalise.findKey({pump}));
        totalise.edit();
        for (const auto& field : {t::EToteL1, t::EToteL2, t::EToteL3, t::EToteL4})
            totalise.fieldByName(field).setAsFloat(litres);
        totalise.post();
    }
};

TEST_F(AgwClose, EveryHoseOfEveryPumpIsReadIntoTotalise)
{
    // The demo's AGW pumps: 1 and 2 with one hose, 3 and 4 with four.
    loop.addPump(1, 1).setTotaliser(1, 765432.1);
    loop.addPump(2, 1).setTotaliser(1, 1200.5);
    auto& three = loop.addPump(3, 4);
    auto& four = loop.addPump(4, 4);
    for (int hose = 1; hose <= 4; ++hose) {
        three.setTotaliser(hose, 1000.0 * hose);
        four.setTotaliser(hose, 50000.0 + hose);
    }
    setReference(3, 2000.0);  // hose 2's reading equals it

    closeAndReadReport();

    EXPECT_DOUBLE_EQ(closingLitres(1)[0], 765432.1);
    EXPECT_DOUBLE_EQ(closingLitres(2)[0], 1200.5);
    EXPECT_EQ(closingLitres(3), (std::vector<double>{1000, 2000, 3000, 4000}));
    EXPECT_EQ(closingLitres(4), (std::vector<double>{50001, 50002, 50003, 50004}));
    for (const int pump : {3, 4}) {
        std::vector<int> hoses;
        for (const auto& request : loop.pump(pump).requests())
            if (request.command == qem::till::drivers::agw::Command::Totaliser)
                hoses.push_back(request.hose);
        EXPECT_EQ(hoses, (std::vector<int>{1, 2, 3, 4})) << "pump " << pump << ": each hose once";
    }
}

}  // namespace
}  // namespace qem::till::shift::close
