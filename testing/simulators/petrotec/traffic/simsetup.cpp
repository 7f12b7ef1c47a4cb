/*
 * Builds the simulator program's station from its configuration. The port and the pump count are
 * read first, then each pump is added with the counting from its own PumpConf row, and the
 * finished box is handed on together with the port. A missing or incomplete row ends the set-up
 * before anything is served.
 */
#include "testing/simulators/petrotec/traffic/simsetup.h"

#include "platform/clock/systemclock.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/simulators/common/simstation.h"
#include "testing/simulators/petrotec/multiplexerbox.h"
#include "till/drivers/petrotec/address.h"

#include <exception>
#include <memory>

namespace qem::testing::simulators::petrotec {

PumpCounting readPumpCounting(int pump)
{
    namespace f = field::PumpConf;
    try {
        db::Table pumps("ConfigData", "PumpConf");
        pumps.open();
        if (!pumps.findKey({pump}))
            throw common::SimSetupError("PumpConf has no row of pump " + std::to_string(pump));
        const std::string region = pumps.fieldByName(f::Region).asString();
        const std::string commaLit = pumps.fieldByName(f::CommaLit).asString();
        if (region.empty() || commaLit.empty())
            throw common::SimSetupError("pump " + std::to_string(pump) + " has no Region or CommaLit in PumpConf");
        return PumpCounting{.digits = PumpDigits::Five, .region = region.front(), .commaLit = commaLit.front()};
    } catch (const common::SimSetupError&) {
        // A complaint raised above keeps its own wording; other failures get the "cannot be read"
        // prefix below.
        throw;
    } catch (const std::exception& failure) {
        throw common::SimSetupError("PumpConf cannot be read: " + std::string(failure.what()));
    }
}

common::SimulatedStation simulatedStation()
{
    const common::StationLoop line =
        common::readStationLoop("PetroTec Multiplexer", "PetroTec", qem::till::drivers::petrotec::LastPump);
    // The box measures its silences on the wall clock, for as long as the program runs.
    static const clock::SystemClock wallClock;
    // The box keeps a reference to the clock and leaves this function with the station, so the
    // clock is static and not a local that would end here.
    auto box = std::make_unique<MultiplexerBox>(wallClock);
    for (int number = 1; number <= line.pumpCount; ++number)
        box->addPump(number, readPumpCounting(number));
    return servedStation(line.port, std::move(box), line.pumpCount, "PetroTec");
}

}  // namespace qem::testing::simulators::petrotec
