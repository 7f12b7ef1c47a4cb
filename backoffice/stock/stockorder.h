#pragma once
// The order stock items are listed in.

namespace qem::backoffice::stock {

// By item number (the primary index), or alphabetically by description (the index Desc).
enum class StockOrder { Numeric, Alphabetical };

}  // namespace qem::backoffice::stock
