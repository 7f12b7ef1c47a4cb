/*
 * Takes the account that waits for the cashier out of the shared sale, then authorises the pump
 * named in CashierAuthPump. The pump's file is written first because that write can throw; the
 * waiting number is zeroed last.
 */
#include "till/accounts/cashierauth.h"

#include "domain/pumpfile/forecourtlimits.h"
#include "domain/pumpfile/pumpfile.h"

#include <utility>

namespace qem::till::accounts {

WaitingAccount takeWaitingAccount(forecourt::posting::CurrentPumpSale& sale)
{
    return {std::exchange(sale.AccNum, {}), std::exchange(sale.AccName, {}), std::exchange(sale.VechNum, {})};
}

bool AuthoriseDebtor(const std::string& attendant, CashierAuthTarget& target)
{
    const int pump = target.waiting.CashierAuthPump;
    // The idle value 0 fails here too, and pumps is indexed only within 1 to MaxPumps.
    if (pump < 1 || pump > static_cast<int>(domain::pumpfile::MaxPumps))
        return false;
    domain::pumpfile::PumpFile(pump).write(domain::pumpfile::pumpkeys::Attendant, attendant);
    target.sale.Attendant = attendant;
    target.pumps[pump].PumpAttendant = attendant.substr(0, domain::pumpfile::PumpAttendantLength);
    if (target.repaintPumps)
        target.repaintPumps();
    target.pumps[pump].PumpCashierAuth = true;
    target.waiting.CashierAuthPump = 0;
    return true;
}

}  // namespace qem::till::accounts
