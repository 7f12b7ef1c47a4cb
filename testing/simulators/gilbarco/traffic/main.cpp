// qem-gilbarco-sim [--every SECONDS] [--seed N]: plays the Gilbarco pumps of the station that
// QEM_DRIVE_C names, on the port its till opens, with customers coming and going, until
// SIGINT or SIGTERM.

#include "testing/simulators/common/simprogram.h"
#include "testing/simulators/gilbarco/traffic/simsetup.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return qem::testing::simulators::common::runSimulator("qem-gilbarco-sim",
                                                          std::vector<std::string>(argv + 1, argv + argc),
                                                          qem::testing::simulators::gilbarco::simulatedStation);
}
