#pragma once
// What the forecourt asks of the main screen. The main screen implements it; tests record it.
// All calls come from the main thread.

#include "till/forecourt/dispenserstate.h"

#include <string>

namespace qem::till::forecourt::driverkit {

class ForecourtScreen {
public:
    virtual ~ForecourtScreen() = default;

    // The pump's tile takes the state, shown by its word; `text` is the tile's second text.
    virtual void ShowPumpStatus(DispenserState status, const std::string& text, int pump) = 0;
    // A line of the pump's message list.
    virtual void LogPumpMessage(int pump, const std::string& text) = 0;
    // A line of the same list as it stands, without the pump's prefix.
    virtual void AddDebugLine(const std::string& line) = 0;
    // Rewrites the window caption (it tells whether a dated price change is pending).
    virtual void ShowStatusCaption() = 0;

    // The poll progress bar: back to 0 at the last pump of a cycle, one step per poll.
    virtual void resetPollProgress() = 0;
    virtual void stepPollProgress() = 0;

    // The bytes a driver's line still holds after its read (the PetroTec box's backlog); the
    // screens that show none ignore it.
    virtual void ShowLineBacklog(int waiting) { (void)waiting; }

    // Raises the sound event's mailbox flag and plays it.
    virtual void SignalSoundEvent(int event) = 0;

    // Ends the till after a failure that leaves it unable to poll.
    virtual void ShutDownPos() = 0;
};

}  // namespace qem::till::forecourt::driverkit
