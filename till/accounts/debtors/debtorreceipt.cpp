#include "till/accounts/debtors/debtorreceipt.h"

#include "till/core/tillsettingsfile.h"


namespace qem::debtors {

std::vector<std::string> debtorReceiptLines(const DebtorReceiptData& r)
{
    const QemPosIniFile till = tillSettingsFile();
    const std::string rule(36, '-');
    return {
        "--------***DEBTOR RECEIPT***--------",
        "    RECEIPT NUMBER : " + r.receiptNumber,
        " ",
        "    VAT Number : " + till.read(qempos::Company::VAT),
        "    " + till.read(qempos::Company::Company),
        "    " + till.read(qempos::Company::Telephone),
        " ",
        rule,
        "  Account Number  : " + r.accountNumber,
        "  Account Name    : " + r.accountName,
        "  Account Payment : R " + r.amountAsTyped,
        "  Vat Nu. : " + r.vatNumber,
        "  PayType : " + r.tender,
        rule,
        "           " + r.date + "  " + r.time,
        rule,
        "Cashier   : " + r.cashier,
        "Shift     : " + r.shift,
        " ",
        " ",
        "   Payment Received, Thank You.",
    };
}

PrintJob debtorReceiptJob() { return printJobFor(ReceiptPrinterSlot, " DebtorRec "); }

}  // namespace qem::debtors
