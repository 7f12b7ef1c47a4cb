#pragma once
// Whether the forecourt is at rest, as the end of shift asks before a close: no pump calling or
// delivering, by the status each pump's file holds.

namespace qem::till::forecourt {

// TMainScreen.AllPumpsIdle: true when no pump from 1 to `pumpCount` (pump 1 always) has "Call" or
// "Disp" as its status. A file that cannot be read is passed over.
bool AllPumpsIdle(int pumpCount);

}  // namespace qem::till::forecourt
