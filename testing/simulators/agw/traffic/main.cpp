// qem-agw-sim [--every SECONDS] [--seed N]: plays the AGW pumps of the station that QEM_DRIVE_C
// names, on the port its till opens, with customers coming and going, until SIGINT or SIGTERM.

#include "testing/simulators/agw/traffic/simsetup.h"
#include "testing/simulators/common/simprogram.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return qem::testing::simulators::common::runSimulator("qem-agw-sim",
                                                          std::vector<std::string>(argv + 1, argv + argc),
                                                          qem::testing::simulators::agw::simulatedStation);
}
