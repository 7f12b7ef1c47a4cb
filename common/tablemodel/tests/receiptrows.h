#pragma once
// A station with an empty RepRec and a few receipts to put in it, for the grids' tests.

#include "common/tablemodel/gridcolumn.h"
#include "testing/station/tempstation.h"

#include <string>
#include <vector>

namespace qem::tablemodel::testing {

struct Receipt {
    std::string invoice;
    std::string attendant;
    std::string total;  // money as typed; "" leaves it blank
};

class ReceiptStation : public qem::testing::station::StationTest {
protected:
    ReceiptStation();
    static void addReceipts(const std::vector<Receipt>& receipts);
    // Invoice, Attendant and Total (money, right-aligned).
    static std::vector<GridColumn> receiptColumns();
};

}  // namespace qem::tablemodel::testing
