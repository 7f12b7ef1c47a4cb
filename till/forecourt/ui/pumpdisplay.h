#pragma once
// The main screen's pump display operations, as the drivers, the posting, the sale entry and the
// pre-pay window call them: the tiles' states, the stack counts from `Display` and the stack
// indicators. Main thread only. Widgets follow the tiles through PumpTiles::OnTileChanged.

#include "till/forecourt/pumpstate.h"
#include "till/forecourt/ui/stackreader.h"
#include "till/forecourt/ui/tilestate.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace qem::till::forecourt {

struct PumpDisplayEnvironment {
    PumpStates& pumps;
    int PumpCount = 0;  // [Main] PumpNumber
    // Error.Log and AppError.log ("TMainScreen.GetCurrentStack,tabStack").
    std::function<void(const std::string& line)> writeErrorLog;
    std::function<void(const std::exception& error, std::string_view procedure)> writeAppErrorLog;
    bool MulipalPumpPosEnabled = false;  // [Main] MulipalPumpPOS
    bool MainForecourtTill = false;      // the till is "FC  1 - A"
};

class PumpDisplay {
public:
    explicit PumpDisplay(PumpDisplayEnvironment env);

    PumpTiles& tiles() { return tiles_; }
    const PumpTiles& tiles() const { return tiles_; }
    int PumpCount() const { return env_.PumpCount; }

    void ShowPumpStatus(const std::string& status, const std::string& text, int pump);
    // Each pump 1..PumpCount takes the status its file last stored ([Main] Status).
    void ShowStoredPumpStatus();
    // Recounts every pump's PumpStackCount from `Display`; returns the count of `pump`.
    int GetCurrentStack(int pump);
    void ShowStackState(const std::string& state, const std::string& colour, int pump);
    void RefreshStackStates();
    void ShowPrePay(const std::string& kind, int pump, const std::string& text);
    void ShowPumpErrorCode(int pump, int code);
    // The posting's pending-delivery error; an empty text ends it.
    void ShowPostingError(int pump, const std::string& text);
    // A driver's notice of why it does not serve the pump as asked; see PumpTiles.
    void ShowPumpNotice(int pump, const std::string& text);

    // The stacked sales for the pump sale lists; a failed read gives what was read so far and is
    // written to AppError.log ("TMainScreen.DSCollapsePanel1CanResize,tabDisplay").
    StackedSaleLines readSaleLists() const;

    // Timer3, every ten seconds: enabled by the creation when MulipalPumpPOS is set.
    bool Timer3Enabled() const { return env_.MulipalPumpPosEnabled; }
    void Timer3Timer();

    // A pump shows "Idle": the depot tag reading may read its tag again (PumpDepoTagDone).
    std::function<void(int pump)> OnPumpIdle;

private:
    void writeErrorLog(const std::string& line) const;
    void writeAppErrorLog(const std::exception& error, std::string_view procedure) const;

    PumpDisplayEnvironment env_;
    PumpTiles tiles_;
};

}  // namespace qem::till::forecourt
