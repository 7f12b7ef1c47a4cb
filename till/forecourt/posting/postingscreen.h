#pragma once
// What the posting of a delivery asks of the rest of the till. The main screen implements the
// screen; the account posting of auto sales implements AccountAutoSale. Tests record both.

#include "domain/documents/documentcounter.h"
#include "till/forecourt/posting/currentpumpsale.h"

#include <string>

namespace qem::till::forecourt::posting {

class PostingScreen {
public:
    virtual ~PostingScreen() = default;

    virtual void LogPumpMessage(int pump, const std::string& text) = 0;
    // The sale sound event (event 1).
    virtual void RaiseSaleSound() = 0;
    virtual void RefreshStackStates() = 0;
    // The auto-sale slip line: time in the long time format, pump, money in number format.
    virtual void PrintAutoSaleLine(const std::string& time, int pump, const std::string& money,
                                   const std::string& attendant) = 0;
    // A delivery whose posting keeps failing stays pending; its pump's tile shows `text` until
    // the posting completes, when it is called with an empty text.
    virtual void ShowPostingError(int pump, const std::string& text) = 0;
};

class AccountAutoSale {
public:
    virtual ~AccountAutoSale() = default;

    // Books an auto sale of an account's vehicle to the account under the till's next invoice
    // number. Runs inside the posting step's transaction over PermData and TempData; throws to
    // leave the step undone. The invoice counter's advance is committed with the step.
    virtual domain::documents::CounterAdvance PostDebtorAutoSale(int pump, const CurrentPumpSale& sale) = 0;
};

}  // namespace qem::till::forecourt::posting
