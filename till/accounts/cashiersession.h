#pragma once
// Who works at the till and what that person may do: the log-in state the main screen, the
// log-in dialogs and the guarded functions share for the whole run of the program.

#include "domain/staff/rights.h"
#include "till/accounts/rights.h"

#include <atomic>
#include <string>

namespace qem::till::accounts {

struct CashierSession {
    CashierSession() = default;
    // Both come from [Main] Password at start-up.
    CashierSession(bool passwordRequired, bool rightsEnforced)
        : PasswordRequired(passwordRequired), RightsEnforced(rightsEnforced) {}
    CashierSession(const CashierSession&) = delete;
    CashierSession& operator=(const CashierSession&) = delete;

    std::string CashierName;
    bool CashierLoggedOut = false;
    // Cleared once the start-up log-in has found a valid logged-in cashier.
    bool PasswordRequired = false;
    bool RightsEnforced = false;
    // The poll thread polls only while set; atomic because that thread reads it.
    std::atomic<bool> PollingEnabled{false};
    bool MenuAccessGranted = false;
    // Where the attendant search puts its choice: 1 log-in, 2 supervisor check, 3 debtor
    // authorisation, 4 the current sale line.
    int AttendantSearchCaller = 1;
    domain::staff::RightFlags UserRights;
    // The cashier whose password was given during this run; only that cashier's open log-in
    // row is resumed without asking again.
    std::string verifiedCashier;

    // The test of a guarded function: without enforced rights a self-granted right is first set
    // in UserRights, as the till has always done.
    bool holdsRight(domain::staff::Right right)
    {
        if (!RightsEnforced && selfGranted(right))
            UserRights.set(right, true);
        return UserRights.has(right);
    }
};

}  // namespace qem::till::accounts
