#pragma once
// The totaliser handshake of pumps whose driver reads their money totalisers around each
// delivery ([Totes] of the pump file: Hose<h>Init after a restart, Hose<h>Call at the call,
// Hose<h>Sale after the delivery). The readings are money and are compared exactly.
//   - the initial test: has the totaliser moved since the last recorded sale? The third failure
//     in a row raises a variance;
//   - the call test: the same at the call; a failure raises the variance at once;
//   - the sale test: did the totaliser move during the delivery?
// A variance sets the pump's PumpVariance and opens the main screen's fix panel. While the
// station switches the tests off ([VTotes] Enable), the call and initial tests find no difference.

#include "domain/pumpfile/pumpkeys.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/drivervoice.h"
#include "till/forecourt/pacing/task.h"

#include <chrono>

namespace qem::till::forecourt::driverkit {

enum class ToteMatch { NoTest, Equal, NotEqual };

// What the sale test tells the driver.
enum class SaleTotes {
    Unchanged = 1,  // nothing went through the meter: the sale is cleared without posting
    Advanced = 2,   // a real delivery: it is posted
    Bad = 99,       // a bad reading: the sale is read again
};

// The [Totes] keys as money: the driver writes them exactly and the tests compare them so.
domain::pumpfile::PumpKey<text::Currency> callTotal(int hose);
domain::pumpfile::PumpKey<text::Currency> initTotal(int hose);
domain::pumpfile::PumpKey<text::Currency> saleTotal(int hose);

class TotaliserTests {
public:
    static constexpr std::chrono::milliseconds AfterCallTest{13};

    TotaliserTests(DriverContext& context, DriverVoice& voice) : context_(context), voice_(voice) {}

    // Hose 1..4; NoTest for another hose.
    pacing::Task<ToteMatch> TestCallTotes(int pump, int hose);
    ToteMatch TestInitTotes(int pump);
    // Every hose of the pump, hose 1 first, as long as they agree.
    ToteMatch TestInitTotesMpd(int pump);
    // Equal readings with [Main] ForceSale set give Bad for hose 1 only (every hose of an MPD),
    // and clear the pump's first sale step and PumpCallTotesRead.
    SaleTotes TestSaleTotes(int pump, int hose);
    SaleTotes TestSaleTotesMpd(int pump, int hose);

private:
    ToteMatch counted(int pump, bool equal);
    ToteMatch initResult(int pump, ToteMatch result);
    SaleTotes saleTest(int pump, int hose, bool forceEveryHose);
    void raiseVariance(int pump, ToteFix kind);

    DriverContext& context_;
    DriverVoice& voice_;
};

}  // namespace qem::till::forecourt::driverkit
