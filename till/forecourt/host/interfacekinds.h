#pragma once
// The interface kinds of Proto.Ini (PumpType of a section, compared exactly): whether opening one
// records its port for the pumps' drivers, and what it asks of the driver families.

#include "till/forecourt/driverkit/tagreader.h"

#include <optional>
#include <string_view>

namespace qem::till::forecourt::host {

enum class KindOpening {
    Nothing,        // recorded at most; the drivers open the port at their first poll
    Device,         // a family or the host's tag reader opens a port now
    LineRate,       // a family sets its line rate from BRate; the port opens at the first poll
    BySelector,     // selector 0: nothing; otherwise the family that the selector names opens it
    NoDriverKnown,  // the till has no driver for this kind: the opening fails
};

struct InterfaceKind {
    std::string_view name;
    bool recordsPort = false;
    KindOpening opening = KindOpening::Nothing;
    // The host's own reader that a Device opening opens; none: a driver family's.
    std::optional<driverkit::TagReaderKind> reader{};
};

// Nothing for a kind the till does not know: such an interface opens and records nothing.
const InterfaceKind* interfaceKind(std::string_view name);

}  // namespace qem::till::forecourt::host
