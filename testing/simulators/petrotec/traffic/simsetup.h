#pragma once
// The PetroTec multiplexer box of a station as the simulator program serves it: the box behind
// interface 1 and its pumps, each counting prices, litres and money by its country codes.

#include "testing/simulators/common/simprogram.h"
#include "testing/simulators/petrotec/boxpump.h"

namespace qem::testing::simulators::petrotec {

// PumpConf's Region and CommaLit of the pump (their first characters); 5-digit sales.
PumpCounting readPumpCounting(int pump);

// The station's box for the simulator program: interface 1 of Proto.Ini, which must be a
// "PetroTec Multiplexer" on a port "COM 1" to "COM 8", and pumps 1 to [Main] PumpNumber.
// Throws SimSetupError.
common::SimulatedStation simulatedStation();

}  // namespace qem::testing::simulators::petrotec
