#pragma once
// The debtor receipt a payment at the till prints ("--------***DEBTOR RECEIPT***--------"): sent
// straight to the receipt printer through the till's print frame as the job " DebtorRec ", each
// line ended by LF CR, then [Printers] Line1 line feeds.

#include "domain/printing/printframe.h"

#include <string>
#include <vector>

namespace qem::till::accounts::debtors {

struct DebtorReceiptData {
    std::string receiptNumber;
    std::string accountNumber;
    std::string accountName;
    std::string amountAsTyped;
    std::string vatNumber;  // the account's PosAdress3
    std::string tender;
    std::string date;
    std::string time;
    std::string cashier;  // as the main screen shows them
    std::string shift;
};

// The receipt's lines, with the company's [Company] Vat, Company and Telephone read now.
std::vector<std::string> debtorReceiptLines(const DebtorReceiptData& receipt);

// The receipt printer's job the debtor receipt goes out as, with the settings as they are now.
domain::printing::PrintJob debtorReceiptJob();

}  // namespace qem::till::accounts::debtors
