/*
 * Looks up the messages and folders of a posting step in fixed arrays. Steps 4 to 7 are shared by
 * both modes, while 2 and 3 have one array for normal and one for auto-sale mode.
 */
#include "till/forecourt/posting/postingsteps.h"

#include <stdexcept>

namespace qem::till::forecourt::posting {
namespace {

// Position is meaning: the entry at index i describes step i + 4, so the order must not change.
const PostingStepInfo FourToSeven[] = {
    {"PumpConf.DB", "Code(777) - Cannot Open Pumpconfig.db  Pump Nu : ", false, {"Pumpconfig.db"}, {"ConfigData"}},
    {"Grade.Db", "Code(777) - Cannot Open Grade  Pump Nu : ", false, {"Grade.db"}, {"ConfigData"}},
    {"Totalise.Db", "Code(778) - Cannot Update Toteliser  Pump Nu : ", false, {"Add Manual Totes"}, {"ConfigData"}},
    {"Tank.Db", "Code(779) - Cannot Update Tank Levels  Pump Nu : ", false, {"Sales Per Tank.db"}, {"ConfigData"}},
};

const PostingStepInfo NormalTwoThree[] = {
    {"Display.Db", "Code(777) - Cannot Open Display.db  Pump Nu : ", false, {"Display.db"}, {"DispData"}},
    {"PumpSale.DB",
     "Code(777) - Cannot open Pumpsale.db  Pump Nu : ",
     false,
     {"Sales per Pump/Hose.db", "Pumpsale.db"},
     {"TempData"}},
};

const PostingStepInfo AutoTwoThree[] = {
    // The Autosale row with the attendant's totals, and the account or the AutoAtt row.
    {"Display.Db", " Code(10033) - Cannot Update Autosale.DB", true, {}, {"TempData", "PermData", "ConfigData"}},
    {"PumpSale.DB", " Code(102) - Cannot Update PumpConf.DB", true, {}, {"ConfigData"}},
};

}  // namespace

const PostingStepInfo& postingStep(int step, bool autoSale)
{
    // The arrays check no index themselves, so the range has to be tested before the subtractions
    // below.
    if (step < FirstPostingStep || step > LastPostingStep)
        throw std::out_of_range("posting step " + std::to_string(step) + " outside 2..7");
    if (step >= 4)
        return FourToSeven[step - 4];
    // Step 3 in auto-sale mode gives AutoTwoThree[1].
    return (autoSale ? AutoTwoThree : NormalTwoThree)[step - 2];
}

}  // namespace qem::till::forecourt::posting
