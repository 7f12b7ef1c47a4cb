#pragma once
// What each of the 32 pump tiles shows, decided without widgets: the state picture (by its file
// name), the caption with its colour and the stack indicator. The tile windows only draw it.

#include "domain/pumpfile/forecourtlimits.h"
#include "domain/pumpfile/onebasedarray.h"
#include "till/forecourt/ui/tilecolors.h"

#include <functional>
#include <string>

namespace qem::till::forecourt {

struct PumpTileState {
    bool shown = false;  // a tile stays hidden until its pump's first status
    std::string picture;  // file name of the state picture; empty: none yet
    std::string caption;
    TColor captionColor = clBlack;
    bool indicatorVisible = false;
    std::string indicatorText;
    TColor indicatorColor = clRed;
    // A delivery whose posting keeps failing: while not empty the tile shows it in red with the
    // error picture, whatever the polls report, so the pending sale stays in sight.
    std::string postingError;
    // Why the till does not serve the pump as asked ("Bad Amount!"): shown in red in place of the
    // caption until the pump shows a status other than the one it was shown at.
    std::string notice;
    std::string noticeStatus;
    std::string status;  // the last status word shown

    friend bool operator==(const PumpTileState&, const PumpTileState&) = default;
};

// What a tile draws: its state with a notice and a posting error laid over it. The pump's name
// stays in sight whatever the state; what the state says besides (a running amount, a note, an
// error code) is the detail beneath it. A pump that shows "Error" (it stopped answering) shows
// no stack indicator: what it showed before is stale.
struct TileView {
    bool shown = false;
    std::string picture;
    std::string caption;  // "Pump 7", always
    std::string detail;   // empty while the state caption is the pump's name
    TColor captionColor = clBlack;
    bool indicatorVisible = false;
    std::string indicatorText;
    TColor indicatorColor = clRed;

    friend bool operator==(const TileView&, const TileView&) = default;
};

// "Pump 7".
std::string pumpCaption(int pump);

class PumpTiles {
public:
    PumpTiles();

    // Each call below returns whether it changed the pump's tile; a pump outside 1..32, or a word
    // the table does not know, changes nothing.
    bool ShowPumpStatus(const std::string& status, const std::string& text, int pump);
    // "Stack" with a count of 1 or more shows the indicator with `symbol`; "UnStack" with a count
    // of 0 hides it. The colour word is "Red" or "Yellow".
    bool ShowStackState(const std::string& state, const std::string& colour, int pump, int count,
                        const std::string& symbol);
    // "PrePay" or "NoPay", pumps 1 to 16 only.
    bool ShowPrePay(const std::string& kind, int pump, const std::string& text);
    // Pumps 1 to 16 only.
    bool ShowPumpErrorCode(int pump, int code);
    // An empty text ends the error display.
    bool ShowPostingError(int pump, const std::string& text);
    // A price download counts as the Idle it happens at; an empty text ends the notice.
    bool ShowPumpNotice(int pump, const std::string& text);

    const PumpTileState& state(int pump) const { return tiles_[pump]; }
    TileView view(int pump) const;

    // Told the pump of every changed tile.
    std::function<void(int pump)> OnTileChanged;

private:
    bool change(int pump, const std::function<void(PumpTileState&)>& edit);

    domain::pumpfile::OneBasedArray<PumpTileState, domain::pumpfile::MaxPumps> tiles_;
};

// The picture file the status word asks for; empty when the word keeps the current picture.
// `text` matters only for "Var".
std::string statusPicture(const std::string& status, const std::string& text);

}  // namespace qem::till::forecourt
