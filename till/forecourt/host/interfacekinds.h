#pragma once
// What opening an interface of Proto.Ini does, by its kind (PumpType of the section, compared
// exactly): whether the port is recorded for the pumps' drivers, and what is opened at once.

#include "till/forecourt/host/protocolcodes.h"

#include <string_view>

namespace qem {

enum class InterfaceOpening {
    Nothing,        // recorded at most; the drivers open the port at their first poll
    PumpDriver,     // the driver's Connect
    TagReader,      // the tag reader's Connect
    LineRate,       // the driver's line rate from BRate; opened at the first poll
    BySelector,     // selector 1: the Gilbarco loop, 2: the AGW loop, otherwise nothing
    NoDriverKnown,  // the till has no driver for this kind: the opening fails
};

struct InterfaceKind {
    std::string_view name;
    bool recordsPort = false;
    InterfaceOpening opening = InterfaceOpening::Nothing;
    PumpDriverId driver{};
    TagReaderId reader{};
};

// Nothing for a kind the till does not know: such an interface opens and records nothing.
const InterfaceKind* interfaceKind(std::string_view name);

// The rates a Gilbarco loop runs at; any other BRate leaves the loop's rate as it is.
bool isGilbarcoLineRate(int baud);

}  // namespace qem
