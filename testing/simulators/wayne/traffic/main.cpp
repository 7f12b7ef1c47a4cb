// qem-wayne-sim [--every SECONDS] [--seed N]: plays the Wayne Dir, iGem and M70 pumps of the
// station that QEM_DRIVE_C names, on the port its till opens, with customers coming and going,
// until SIGINT or SIGTERM.

#include "testing/simulators/common/simprogram.h"
#include "testing/simulators/wayne/traffic/simsetup.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return qem::testing::simulators::common::runSimulator("qem-wayne-sim",
                                                          std::vector<std::string>(argv + 1, argv + argc),
                                                          qem::testing::simulators::wayne::simulatedStation);
}
