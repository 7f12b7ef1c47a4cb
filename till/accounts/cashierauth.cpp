#include "till/accounts/cashierauth.h"

#include "till/forecourt/forecourtlimits.h"
#include "till/forecourt/pumpfile.h"

#include <utility>

namespace qem::accounts {

WaitingAccount takeWaitingAccount(CurrentPumpSale& sale)
{
    return {std::exchange(sale.AccNum, {}), std::exchange(sale.AccName, {}), std::exchange(sale.VechNum, {})};
}

bool AuthoriseDebtor(const std::string& attendant, CashierAuthTarget& target)
{
    const int pump = target.waiting.CashierAuthPump;
    if (pump < 1 || pump > static_cast<int>(MaxPumps))
        return false;
    PumpFile(pump).write(pumpkeys::Attendant, attendant);
    target.sale.Attendant = attendant;
    target.pumps[pump].PumpAttendant = attendant.substr(0, PumpAttendantLength);
    if (target.repaintPumps)
        target.repaintPumps();
    target.pumps[pump].PumpCashierAuth = true;
    target.waiting.CashierAuthPump = 0;
    return true;
}

}  // namespace qem::accounts
