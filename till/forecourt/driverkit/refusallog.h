#pragma once
// What a tag reader tells Error.Log of the replies it refuses: a pump's refusal once, until the
// pump's reads change (a reply taken, or a refusal of another kind). A reader that keeps failing
// the same way at every call is told once; one that recovers and fails again is told again.

#include "till/forecourt/driverkit/drivervoice.h"

#include <map>
#include <string>

namespace qem::till::forecourt::driverkit {

class RefusalLog {
public:
    explicit RefusalLog(DriverVoice& voice) : voice_(voice) {}

    // `kind` tells refusals apart; `line` is what Error.Log gets.
    void refused(int pump, const std::string& kind, const std::string& line) noexcept;
    // The pump's reader gave a reply it takes (a tag, or its answer that no tag is there).
    void answered(int pump) noexcept;

private:
    DriverVoice& voice_;
    std::map<int, std::string> lastKind_;  // by pump: the refusal last told
};

}  // namespace qem::till::forecourt::driverkit
