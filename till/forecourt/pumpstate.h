#pragma once
// What the till holds in memory for one pump: its configuration as the protocol host loaded it,
// the delivery under way, authorisation requests, the tag and account accepted for the call and
// the totaliser handshakes. The host, the drivers, the posting and the main screen all work on
// one PumpStates, from the main thread. Members keep the names the drivers and screens use.

#include "domain/pumpfile/forecourtlimits.h"
#include "domain/pumpfile/onebasedarray.h"
#include "till/forecourt/dispenserstate.h"

#include <cstdint>
#include <string>

namespace qem::till::forecourt {

// Indexes of PumpState::TagRequirement.
enum TagRequirementIndex : int {
    TagAttendant = 1,
    TagAccount = 2,
    TagVehicle = 3,
    TagDriver = 4,
    TagDone = 5,  // the depot authorisation is complete
};

struct PumpState {
    // Configuration, loaded by the host at start-up.
    std::int32_t PumpProtocol = 0;  // 0: no driver, never polled
    std::int32_t PumpLoop = 0;
    std::int32_t PumpHoseCount = 0;  // 1 selects the single-hose routines
    std::int32_t PumpInterface = 0;  // Proto.Ini interface 1..4
    std::int32_t PumpTagAddress = 0;  // the own tag reader reads the same value
    std::int32_t PumpTagHead = 0;
    bool PumpTagEnable = false;
    std::int32_t PumpTagInterface = 0;
    std::string PumpTagType;  // at most PumpTagTypeLength characters
    char PumpRegion = '\0';
    char PumpCommaLit = '\0';

    // Delivery.
    DispenserState PumpStatus = DispenserState::None;
    std::string PumpTileText;
    std::int32_t PumpHose = 0;
    bool PumpIdleToDisp = false;  // mirrors [Main] IdleToDisp
    bool PumpAuthorised = false;  // mirrors [Main] IdleToSale
    std::int32_t PumpErrorCount = 0;
    std::int32_t PumpDispenserType = 0;
    domain::pumpfile::OneBasedArray<bool, domain::pumpfile::SaleSteps> SaleStepDone{};  // mirrors [Sale] One .. Seven
    std::int32_t PumpSaleFailCount = 0;
    std::int16_t PumpStackCount = 0;
    std::int32_t PumpCallHose = 0;    // Tokheim A: hose lifted at the call, mirrors [Main] Hose
    bool PumpDisabled = false;        // Tokheim A: [Main] Disabled at the previous poll
    bool PumpSaleDataRead = false;    // Tokheim A: the display data reply arrived

    // Authorisation and presets.
    bool PumpManualAuth = false;
    bool PumpTruckPreset = false;
    bool PumpPresetPending = false;
    // [1] price per litre, [3] litres, [4] money
    domain::pumpfile::OneBasedArray<double, domain::pumpfile::PresetValues> PumpPreset{};
    bool PumpPriceChange = false;

    // Tags and accounts.
    std::string PumpTagNumber;
    // Indexed by TagRequirementIndex.
    domain::pumpfile::OneBasedArray<bool, domain::pumpfile::TagRequirements> TagRequirement{};
    std::string PumpAttendant;  // at most PumpAttendantLength characters
    std::string PumpAccNum;     // at most PumpAccNumLength
    std::string PumpAccName;    // at most PumpAccNameLength
    std::string PumpVechNum;    // at most PumpVechNumLength
    bool PumpDebtor = false;
    bool PumpCashierAuth = false;
    bool PumpAccountOK = false;
    // A depot tag was accepted for the call; no further tag is read until the pump shows "Idle".
    bool PumpDepoTagDone = false;

    // Totaliser handling.
    bool PumpVariance = false;
    bool PumpResetFlag = false;
    bool PumpTotesRead = false;
    domain::pumpfile::OneBasedArray<bool, domain::pumpfile::HosesPerPump> HoseTotesRead{};
    bool PumpCallTotesRead = false;
    bool PumpTotesPending = false;
    bool PumpSaleTotesOK = false;
    std::uint8_t PumpToteState = 0;
    std::int32_t TokAPumpState = 0;
    bool TokAPumpFlag = false;
    // Failed call and initial totaliser tests in a row; an equal result sets it back to 0.
    std::int32_t ToteMismatchCount = 0;

    // The in-memory half of the reset after a sale: the pending sale, its account, the
    // totaliser handshake and the step flags are forgotten; configuration, status and counters
    // stay.
    void clearSale();
    // Depot mode: some of the call's tags are in (or not asked for) and the authorisation is not
    // yet complete, so what the tags left on the pump must last until the next call.
    bool depotTagsUnderWay() const;

    friend bool operator==(const PumpState&, const PumpState&) = default;
};

using PumpStates = domain::pumpfile::OneBasedArray<PumpState, domain::pumpfile::MaxPumps>;

}  // namespace qem::till::forecourt
