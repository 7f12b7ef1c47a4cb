/*
 * Forgets one pump's sale in memory, and tells from the tag flags whether a depot authorisation is
 * part way.
 */
#include "till/forecourt/pumpstate.h"

namespace qem::till::forecourt {

void PumpState::clearSale()
{
    PumpTagNumber.clear();
    PumpSaleTotesOK = false;
    PumpTotesPending = false;
    PumpCallTotesRead = false;
    TokAPumpFlag = false;
    PumpPresetPending = false;

    // The two marks here and the step flags mirror the pump's file, which is not written:
    // restorePumpStates would bring the file's values back.
    PumpAuthorised = false;
    PumpIdleToDisp = false;
    TokAPumpState = 0;
    SaleStepDone.fill(false);

    PumpDebtor = false;
    PumpAccNum.clear();
    PumpAccName.clear();
    PumpVechNum.clear();
}

bool PumpState::depotTagsUnderWay() const
{
    if (TagRequirement[TagDone])
        return false;
    for (const int tag : {TagAttendant, TagAccount, TagVehicle, TagDriver})
        if (TagRequirement[tag])
            return true;
    return false;
}

}  // namespace qem::till::forecourt
