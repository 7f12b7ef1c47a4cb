#include "till/setup/tests/fakeforecourt.h"

#include "till/forecourt/pumpfile.h"

namespace qem::setup::testing {

bool FakePosting::ReadPumpSale(int pump)
{
    calls.push_back("read " + std::to_string(pump));
    return PumpFile(pump).read(pumpkeys::IdleToDisp);
}

Task<> FakePosting::CommitSale(int pump)
{
    calls.push_back("commit " + std::to_string(pump));
    if (!failing)
        PumpFile(pump).write(pumpkeys::IdleToDisp, false);
    co_return;
}

}  // namespace qem::setup::testing
