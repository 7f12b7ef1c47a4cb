#include "till/accounts/cashierauth.h"

#include "till/forecourt/forecourtlimits.h"
#include "till/forecourt/pumpfile.h"

#include <utility>

namespace qem::till::accounts {

WaitingAccount takeWaitingAccount(forecourt::posting::CurrentPumpSale& sale)
{
    return {std::exchange(sale.AccNum, {}), std::exchange(sale.AccName, {}), std::exchange(sale.VechNum, {})};
}

bool AuthoriseDebtor(const std::string& attendant, CashierAuthTarget& target)
{
    const int pump = target.waiting.CashierAuthPump;
    if (pump < 1 || pump > static_cast<int>(forecourt::MaxPumps))
        return false;
    forecourt::PumpFile(pump).write(forecourt::pumpkeys::Attendant, attendant);
    target.sale.Attendant = attendant;
    target.pumps[pump].PumpAttendant = attendant.substr(0, forecourt::PumpAttendantLength);
    if (target.repaintPumps)
        target.repaintPumps();
    target.pumps[pump].PumpCashierAuth = true;
    target.waiting.CashierAuthPump = 0;
    return true;
}

}  // namespace qem::till::accounts
