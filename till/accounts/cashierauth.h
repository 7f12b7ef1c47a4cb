#pragma once
// The cashier's authorisation of an account customer waiting at a pump (TfrmCashierAuth): the
// tag handling leaves the account on the main screen and the pump in CashierAuthPump; the cashier
// names the attendant who serves, and the pump is authorised at its next poll.

#include "till/forecourt/posting/currentpumpsale.h"
#include "till/forecourt/pumpstate.h"

#include <functional>
#include <string>

namespace qem::till::accounts {

// Set by the tag handling when an account tag waits for the cashier (F9 with right 19).
struct DebtorAuthorisation {
    int CashierAuthPump = 0;
    bool DebtorAuthPending = false;
};

struct WaitingAccount {
    std::string AccNum;
    std::string AccName;
    std::string VechNum;
};

struct CashierAuthTarget {
    forecourt::PumpStates& pumps;
    forecourt::posting::CurrentPumpSale& sale;  // the tag handling left the account here
    DebtorAuthorisation& waiting;
    // Repaints the main screen's pump grid.
    std::function<void()> repaintPumps;
};

// The window's activation: the account it shows, taken out of CurrentPumpSale.
WaitingAccount takeWaitingAccount(forecourt::posting::CurrentPumpSale& sale);

// OK: with a pump waiting, `attendant` serves it (in the sale, the pump's state and its file) and
// the pump is authorised for the cashier; nothing changes when no pump waits. True when a pump
// was authorised. Throws IniError when the pump's file cannot be written, having changed nothing.
bool AuthoriseDebtor(const std::string& attendant, CashierAuthTarget& target);

}  // namespace qem::till::accounts
