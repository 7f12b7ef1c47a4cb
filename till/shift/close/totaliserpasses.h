#pragma once
// The totaliser passes of the shift close: four passes over pumps 1 to PumpCount, each pump read
// through the driver its protocol code names, as the pass table says. A pump or hose is asked
// again in later passes only until its read succeeds; the run keeps which hoses were read. Call
// with polling stopped and no poll in progress: the reads use the drivers' ports directly. The
// reads and pauses wait through the host's pacer, so the till's screen is served meanwhile.

#include "platform/log/salelog.h"
#include "till/forecourt/host/mainprot.h"
#include "till/forecourt/pacing/task.h"
#include "till/shift/close/shiftcloserun.h"

namespace qem::till::shift::close {

inline constexpr int TotaliserPasses = 4;

// Clears every pump's read flags first. A failing pump writes its code's failure line to the sale
// trace and the pass goes on; a code whose driver this till lacks is noted once in Error.Log.
forecourt::pacing::Task<> RunTotaliserPasses(forecourt::host::TfrmMainProt& host, ShiftCloseRun& run,
                                             const log::SaleLog& saleLog);

}  // namespace qem::till::shift::close
