/*
 * Checks the numbering of the pumps, what clearing a sale forgets, what a restart takes back from
 * the pump files, and the words of the dispenser states. Whole PumpState values are compared where
 * possible, so a field changed by mistake fails the test even if it is not named there.
 */
#include "till/forecourt/pumpstate.h"

#include "domain/pumpfile/pumpfile.h"
#include "testing/station/tempstation.h"
#include "till/forecourt/pumpstaterestore.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace qem::till::forecourt {
namespace {

TEST(PumpStates, NumberedFromOneToThirtyTwoAndCheckedAtEveryAccess)
{
    auto pumps = std::make_unique<PumpStates>();
    (*pumps)[1].PumpStatus = DispenserState::Idle;
    (*pumps)[32].PumpStatus = DispenserState::Call;
    EXPECT_EQ((*pumps)[1].PumpStatus, DispenserState::Idle);
    EXPECT_EQ((*pumps)[32].PumpStatus, DispenserState::Call);
    EXPECT_THROW((*pumps)[0], std::out_of_range);
    EXPECT_THROW((*pumps)[33], std::out_of_range);

    // The arrays inside a pump are numbered from 1 as well and have their own lengths: 7 steps, 4
    // hoses and 4 preset values, with the next index or index 0 throwing.
    PumpState pump;
    pump.SaleStepDone[7] = true;
    pump.HoseTotesRead[4] = true;
    pump.TagRequirement[TagDone] = true;
    EXPECT_THROW(pump.SaleStepDone[8], std::out_of_range);
    EXPECT_THROW(pump.HoseTotesRead[0], std::out_of_range);
    EXPECT_THROW(pump.PumpPreset[5], std::out_of_range);
}

TEST(PumpState, ClearingTheSaleForgetsTheSaleAndItsAccountButNotThePump)
{
    // The fields set before the copy are those that must survive clearSale, so each gets a value
    // other than its default.
    PumpState pump;
    pump.PumpProtocol = 3;
    pump.PumpHoseCount = 4;
    pump.PumpStatus = DispenserState::Money;
    pump.PumpTileText = "THABO";
    pump.PumpHose = 2;
    pump.PumpStackCount = 2;
    pump.PumpSaleFailCount = 3;
    pump.PumpPriceChange = true;
    pump.PumpVariance = true;
    pump.PumpAttendant = "THABO";

    // Taken before the sale's fields are filled in, so it still has their defaults. After
    // clearSale the pump must equal it: everything set above is kept and everything set below is
    // back to its default.
    PumpState kept = pump;

    // Each field that clearSale resets is given a value here; one left at its default would pass
    // even if clearSale forgot it.
    pump.PumpTagNumber = "0A1B2C3D4E5F";
    pump.PumpSaleTotesOK = true;
    pump.PumpTotesPending = true;
    pump.PumpCallTotesRead = true;
    pump.TokAPumpFlag = true;
    pump.PumpPresetPending = true;
    pump.PumpAuthorised = true;
    pump.PumpIdleToDisp = true;
    pump.TokAPumpState = 6;
    pump.SaleStepDone.fill(true);
    pump.PumpDebtor = true;
    pump.PumpAccNum = "ACC001";
    pump.PumpAccName = "Karoo Haulage";
    pump.PumpVechNum = "CA 123-456";

    pump.clearSale();
    EXPECT_EQ(pump, kept);
}

class PumpStateRestoreTest : public qem::testing::station::StationTest {};

// A till stopped after steps Two of pump 3's posting resumes it from its file.
TEST_F(PumpStateRestoreTest, StepFlagsAndDeliveryMarksComeBackFromThePumpFiles)
{
    // Status and Money are in the file to show that they are not taken over: only the two marks
    // and steps One and Two may reach the pump.
    station.writeFile("Pump3.Ini", "[Main]\r\nIdleToDisp=1\r\nIdleToSale=1\r\nStatus=Money\r\n"
                                   "[Sale]\r\nOne=1\r\nTwo=1\r\nMoney=100\r\n");
    // Pump 5 has a step done in its file but lies beyond the count of 4 used below, so its file
    // must not be applied.
    station.writeFile("Pump5.Ini", "[Sale]\r\nSeven=1\r\n");
    auto pumps = std::make_unique<PumpStates>();
    (*pumps)[1].SaleStepDone[4] = true;  // pump 1 has no file: it is idle

    // Pump 1 goes in with step 4 marked as done. Without a file its flags load as not done and
    // overwrite that mark, so a stale flag does not outlive the restore.
    restorePumpStates(*pumps, 4);

    PumpState pump3;
    pump3.PumpIdleToDisp = true;
    pump3.PumpAuthorised = true;
    pump3.SaleStepDone[1] = true;
    pump3.SaleStepDone[2] = true;
    EXPECT_EQ((*pumps)[3], pump3);  // nothing else is taken from the file
    EXPECT_EQ((*pumps)[1], PumpState());
    EXPECT_FALSE((*pumps)[5].SaleStepDone[7]);  // beyond the pump count
}

// The loop ends at the smaller of 40 and 32; going on to pump 33 would throw at the array.
TEST_F(PumpStateRestoreTest, APumpCountAboveThirtyTwoRestoresThirtyTwoPumps)
{
    station.writeFile("Pump32.Ini", "[Main]\r\nIdleToDisp=1\r\n");
    auto pumps = std::make_unique<PumpStates>();
    restorePumpStates(*pumps, 40);
    EXPECT_TRUE((*pumps)[32].PumpIdleToDisp);
}

// Both directions are checked from one table, so a word that is written but not recognised again
// would fail.
TEST(DispenserState, EachStateIsShownAndStoredByItsWordAndReadBackFromIt)
{
    const std::vector<std::pair<DispenserState, std::string_view>> words{
        {DispenserState::Idle, "Idle"},   {DispenserState::Call, "Call"},         {DispenserState::PPay, "PPay"},
        {DispenserState::Disp, "Disp"},   {DispenserState::Money, "Money"},       {DispenserState::Error, "Error"},
        {DispenserState::Sale, "Sale"},   {DispenserState::Disabled, "Disabled"}, {DispenserState::Dispens, "Dispens"},
    };
    for (const auto& [state, word] : words) {
        EXPECT_EQ(stateWord(state), word);
        EXPECT_EQ(stateOfWord(word), state);
    }
    // None is kept out of the table because its word is empty; only the way from state to word is
    // checked for it.
    EXPECT_EQ(stateWord(DispenserState::None), "");
    EXPECT_EQ(stateOfWord("idle"), std::nullopt) << "the words are compared exactly";
}

}  // namespace
}  // namespace qem::till::forecourt
