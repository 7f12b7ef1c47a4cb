#pragma once
// The reports on account customers: the accounts, their vehicles, and the statements of a range
// of accounts for one accounting period. A statement takes the aged balance the back office keeps
// on the account (30, 60 and 90 days) as its opening balance, adds the period's invoices and takes
// off its payments.

#include "domain/printing/reportlines.h"
#include "platform/clock/localdatetime.h"
#include "platform/text/currency.h"
#include "till/reports/reportrange.h"


namespace qem::till::reports {

// "DEBTORS LISTING": number, name, whether disabled and the opening date of every account.
domain::printing::ReportLines debtorList();

// "DEBTORS CAR LISTING": registration, driver and account of every vehicle.
domain::printing::ReportLines vehicleList();

// An account's transactions could not be read: a statement without them would show a wrong
// balance, so none is printed.
class UnreadableTransactions : public domain::printing::ReportRefusal {
public:
    UnreadableTransactions(double account, const std::string& reason);
};

// "DEBTORS STATEMENTS" of the accounts in the range for the range's period. Throws
// UnreadableTransactions.
domain::printing::ReportLines statements(const ReportRange& range, clock::LocalDateTime now);

// The account's 30, 60 and 90 day balances together; 0 for an account without a row.
text::Currency LoadOpeningBalance(double account);

}  // namespace qem::till::reports
