/*
 * Treats the pending flag in a pump's own file as the whole state of a sale.
 */
#include "till/setup/tests/fakeforecourt.h"

#include "domain/pumpfile/pumpfile.h"

namespace qem::till::setup::testing {

bool FakePosting::ReadPumpSale(int pump)
{
    calls.push_back("read " + std::to_string(pump));
    return domain::pumpfile::PumpFile(pump).read(domain::pumpfile::pumpkeys::IdleToDisp);
}

forecourt::pacing::Task<> FakePosting::CommitSale(int pump)
{
    // Logged before `failing` is looked at, so a commit that fails still appears in the calls.
    calls.push_back("commit " + std::to_string(pump));
    if (!failing)
        domain::pumpfile::PumpFile(pump).write(domain::pumpfile::pumpkeys::IdleToDisp, false);
    co_return;
}

}  // namespace qem::till::setup::testing
