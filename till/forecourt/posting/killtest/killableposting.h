#pragma once
// The posting of a till child that a test kills: the cashier's name is asked inside each step's
// transaction, so each ask is a kill point before the step's booking is written. With
// `accountSales` the till is in auto-sale mode and books accounts' sales through it.

#include "till/forecourt/posting/saleposting.h"

namespace qem::till::forecourt::posting::testing {

PostingEnvironment killablePosting(PumpStates& pumps, PostingScreen& screen, clock::Clock& clock, pacing::Pacer& pacer,
                                   log::ErrorLogWriter writeErrorLog, const log::SaleLog& saleLog,
                                   AccountAutoSale* accountSales);

}  // namespace qem::till::forecourt::posting::testing
