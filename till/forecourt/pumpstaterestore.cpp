/*
 * Loads one pump file after another and copies three pieces of each over the pump in memory.
 */
#include "till/forecourt/pumpstaterestore.h"

#include "domain/pumpfile/pumpfile.h"

#include <algorithm>

namespace qem::till::forecourt {

void restorePumpStates(PumpStates& pumps, int pumpCount)
{
    for (int number = 1; number <= std::min(pumpCount, PumpStates::Last); ++number) {
        // If this throws, the pumps before this one are already restored and the later ones are
        // untouched.
        const domain::pumpfile::PumpFileState file = domain::pumpfile::PumpFile(number).load();
        PumpState& pump = pumps[number];
        pump.SaleStepDone = file.Sale.Step;
        pump.PumpIdleToDisp = file.Main.IdleToDisp;
        pump.PumpAuthorised = file.Main.IdleToSale;
    }
}

}  // namespace qem::till::forecourt
