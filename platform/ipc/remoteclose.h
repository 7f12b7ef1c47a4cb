#pragma once
// Asks the running copy of a program on this station to close, as its own close would.

#include <string_view>

namespace qem::ipc {

enum class CloseOutcome {
    Closing,     // the running copy took the request; it closes from its event loop
    Refused,     // it runs but has no close to offer
    NotRunning,
    Unanswered,  // it runs but did not answer in time
};

// Throws GuardError when the program name is not a plain name or the private folder cannot be had.
CloseOutcome requestClose(std::string_view program);

}  // namespace qem::ipc
