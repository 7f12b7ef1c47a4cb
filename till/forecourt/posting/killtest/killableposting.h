#pragma once
// The posting of a till child that a test kills: the cashier's name is asked inside each step's
// transaction, so each ask is a kill point before the step's booking is written.

#include "till/forecourt/posting/saleposting.h"

namespace qem::killtest {

PostingEnvironment killablePosting(PumpStates& pumps, PostingScreen& screen, Clock& clock, Pacer& pacer,
                                   ErrorLogWriter writeErrorLog, const SaleLog& saleLog);

}  // namespace qem::killtest
