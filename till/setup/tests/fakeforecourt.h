#pragma once
// The forecourt as the set-up work sees it, for tests: a posting that books a pump file's pending
// sale (or fails to), a screen and a price reload that record what they are told.

#include "till/forecourt/dispenserstate.h"
#include "till/forecourt/driverkit/forecourtscreen.h"
#include "till/forecourt/driverkit/salehandover.h"
#include "till/setup/fuelprices.h"

#include <string>
#include <vector>

namespace qem::till::setup::testing {

class FakePosting final : public forecourt::driverkit::SaleHandOver {
public:
    // True when the pump's file has a delivery not yet posted.
    bool ReadPumpSale(int pump) override;
    // Clears the pump file's pending flag unless `failing`.
    forecourt::pacing::Task<> CommitSale(int pump) override;
    forecourt::pacing::Task<bool> VerifySaleByTotes(int) override { co_return false; }
    void ResetPumpAfterSale(int, const std::string&) override {}

    bool failing = false;
    std::vector<std::string> calls;
};

class RecordingScreen final : public forecourt::driverkit::ForecourtScreen {
public:
    void ShowPumpStatus(forecourt::DispenserState status, const std::string& text, int pump) override
    {
        shown.push_back(std::string(stateWord(status)) + " " + text + " " + std::to_string(pump));
    }
    void LogPumpMessage(int, const std::string&) override {}
    void AddDebugLine(const std::string&) override {}
    void ShowStatusCaption() override {}
    void resetPollProgress() override {}
    void stepPollProgress() override {}
    void SignalSoundEvent(int) override {}
    void ShutDownPos() override {}

    std::vector<std::string> shown;
};

class RecordingReload final : public PriceReload {
public:
    void LoadPriceInfo() override { calls.push_back("LoadPriceInfo"); }
    void FlagPriceChange() override { calls.push_back("FlagPriceChange"); }

    std::vector<std::string> calls;
};

}  // namespace qem::till::setup::testing
