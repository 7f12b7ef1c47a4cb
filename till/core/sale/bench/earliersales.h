#pragma once
// The shift's earlier cash sales of four shop lines each in TempData's SaleMast: the load a
// sale's completion runs on. The same lines whichever way they are written.

#include "platform/db/bench/plainsqlite.h"

namespace qem::till::core::sale::bench {

constexpr int kLinesPerEarlierSale = 4;

// Appends `lines` earlier lines in one transaction: with the plain connection to the station's
// files, or through the engine on the station drive C: stands for.
void recordEarlierSales(db::bench::PlainConnection& plain, int lines);
void recordEarlierSales(int lines);

}  // namespace qem::till::core::sale::bench
