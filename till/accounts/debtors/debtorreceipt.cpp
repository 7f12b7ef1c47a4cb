/*
 * Builds the text of the debtor receipt from the payment's data and the company settings, and
 * names the printer job that carries it.
 */
#include "till/accounts/debtors/debtorreceipt.h"

#include "till/core/tillsettingsfile.h"


namespace qem::till::accounts::debtors {

std::vector<std::string> debtorReceiptLines(const DebtorReceiptData& r)
{
    const settings::QemPosIniFile till = core::tillSettingsFile();
    // 36 dashes, the same width as the title line.
    const std::string rule(36, '-');
    // Values are added without padding or cutting, so a long account name makes its line wider
    // than the rules. The amount stays as typed: 50 prints as "R 50", not "R 50.00".
    return {
        "--------***DEBTOR RECEIPT***--------",
        "    RECEIPT NUMBER : " + r.receiptNumber,
        " ",
        "    VAT Number : " + till.read(settings::qempos::Company::VAT),
        "    " + till.read(settings::qempos::Company::Company),
        "    " + till.read(settings::qempos::Company::Telephone),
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

domain::printing::PrintJob debtorReceiptJob()
{
    return printJobFor(domain::printing::ReceiptPrinterSlot, " DebtorRec ");
}

}  // namespace qem::till::accounts::debtors
