#pragma once
// The print job of a cash office slip: the printer a [Printers] key names, the feeds and the cut
// of printer slot 4, "Drop".

#include "common/settings/qemposini.h"
#include "domain/printing/printframe.h"

#include <string>

namespace qem::till::shift::cash {

// The entry may carry the printer's port after " on ", which is dropped.
domain::printing::PrintJob slipJob(const settings::QemPosKey<std::string>& printer, std::string title);

}  // namespace qem::till::shift::cash
