#include "till/setup/tests/fakeforecourt.h"

#include "till/forecourt/pumpfile.h"

namespace qem::till::setup::testing {

bool FakePosting::ReadPumpSale(int pump)
{
    calls.push_back("read " + std::to_string(pump));
    return forecourt::PumpFile(pump).read(forecourt::pumpkeys::IdleToDisp);
}

forecourt::pacing::Task<> FakePosting::CommitSale(int pump)
{
    calls.push_back("commit " + std::to_string(pump));
    if (!failing)
        forecourt::PumpFile(pump).write(forecourt::pumpkeys::IdleToDisp, false);
    co_return;
}

}  // namespace qem::till::setup::testing
