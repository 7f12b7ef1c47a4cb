/*
 * Checks the idle test against pump files written for the purpose, with one pump's status varied
 * at a time.
 */
#include "till/forecourt/pumpsidle.h"

#include "domain/pumpfile/pumpfile.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::till::forecourt {
namespace {

using PumpsIdle = qem::testing::station::StationTest;

TEST_F(PumpsIdle, APumpCallingOrDeliveringWithinTheCountHoldsTheForecourtUp)
{
    struct Case {
        const char* what;
        int pump;
        const char* status;
        int pumpCount;
        bool idle;
    };
    // Money does not count as busy, and with a count of 0 pump 1 is still read.
    const Case cases[] = {
        {"a pump calling", 3, "Call", 4, false},
        {"a pump delivering", 4, "Disp", 4, false},
        {"a pump with money waiting", 2, "Money", 4, true},
        {"a pump beyond the count", 6, "Disp", 4, true},
        {"pump 1 whatever the count", 1, "Call", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All six files are rewritten for each case, so the busy pump of the case before cannot
        // affect this one.
        for (int pump = 1; pump <= 6; ++pump)
            domain::pumpfile::PumpFile(pump).write(domain::pumpfile::pumpkeys::Status,
                                                   pump == c.pump ? c.status : "Idle");
        EXPECT_EQ(AllPumpsIdle(c.pumpCount), c.idle);
    }
}

TEST_F(PumpsIdle, PumpsWithoutFilesAreAtRest)
{
    // No file is written here, and all 32 pumps must still pass as not busy.
    EXPECT_TRUE(AllPumpsIdle(32));
}

}  // namespace
}  // namespace qem::till::forecourt
