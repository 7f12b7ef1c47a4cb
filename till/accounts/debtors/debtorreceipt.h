#pragma once
// The debtor receipt a payment at the till prints ("--------***DEBTOR RECEIPT***--------"): sent
// straight to the receipt printer, each line ended by LF CR, then [Printers] Line1 line feeds.

#include "common/printer/rawprinter.h"
#include "platform/text/regionalsettings.h"

#include <string>
#include <vector>

namespace qem::debtors {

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

// Prints the lines on [Printers] Receipt as the job " DebtorRec ", in the station's character set.
// False when the job did not reach the spooler whole.
bool printDebtorReceipt(TRAWPrinter& printer, const std::vector<std::string>& lines,
                        const RegionalSettings& regional = RegionalSettings::current());

}  // namespace qem::debtors
