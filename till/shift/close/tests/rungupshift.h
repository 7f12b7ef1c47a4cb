#pragma once
// The fixture shift with its sales rung up through the till instead of written as rows: the demo
// station's Gilbarco pumps on a simulated loop behind COM1, the till's own posting, its ring-up of
// pump sales and shop items and its sale completion. The opening figures are the fixture's less
// what the sales add, so that once they are rung up the station stands where the fixture shift
// does, but for pump 2's delivery, which comes on hose 1 (a Gilbarco pump reports no other), drawn
// from tank 2. The forecourt's waits are served on the test's clock: no time passes for real.

#include "testing/station/tempstation.h"
#include "till/core/sale/opensale.h"
#include "till/shift/close/shiftclose.h"

#include <memory>
#include <string>
#include <vector>

namespace qem::till::shift::close::testing {

class RungUpShiftFixture : public qem::testing::station::StationTest {
protected:
    RungUpShiftFixture();
    ~RungUpShiftFixture() override;

    // JOHN's deliveries on pumps 1 and 2 and the shop's items, each receipt paid in cash.
    void ringUpTheShift();
    // JOHN's 20 litres on pump 1 and a chocolate bar on one receipt paid by card, that receipt
    // voided and its lines rung off again in cash.
    void ringUpACardSaleVoidedAndPaidInCash();
    // The close on "FC  1 - A" at 03:00 PM, its waits served at once.
    CloseOutcome close(CloseScreen& screen);

    // One poll of the pump, as the poll thread asks for it.
    void poll(int pump);
    // The oldest stacked sale of the first pump that has one, rung up and paid in cash; false when
    // no sale is stacked.
    bool ringOffStackedSale();

    struct Till;  // the forecourt on its loop, the posting and the sale's environment (rungupshifttill.h)
    Till& till() { return *till_; }

private:
    // The customer fills up at the pump, JOHN's tag authorises it, and the till stacks the sale.
    void deliver(int pump, double litres);
    // The pumps' stacked deliveries, then the codes, rung up on one receipt and paid in cash.
    void ringUpAndPayCash(const std::vector<int>& pumps, const std::vector<std::string>& codes);
    void ringUp(core::sale::OpenSale& sale, const std::vector<int>& pumps, const std::vector<std::string>& codes);
    // What the payment window's road does: the receipt takes the next invoice number, which is
    // returned.
    std::string payWhole(core::sale::OpenSale& sale, const char* payType);

    std::unique_ptr<Till> till_;
};

}  // namespace qem::till::shift::close::testing
