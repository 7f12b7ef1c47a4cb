#include "till/accounts/debtors/debtorreceipt.h"

#include "platform/text/stationcharset.h"
#include "till/core/tillsettingsfile.h"

#include <algorithm>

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

bool printDebtorReceipt(TRAWPrinter& printer, const std::vector<std::string>& lines, const RegionalSettings& regional)
{
    const QemPosIniFile till = tillSettingsFile();
    printer.PrinterName = till.read(qempos::Printers::Receipt);
    printer.DocumentTitle = " DebtorRec ";
    bool whole = printer.BeginDoc();
    for (auto line = lines.begin(); whole && line != lines.end(); ++line)
        whole = printer.WriteLn(toStationCharset(*line, regional.codePage));
    const int feeds = std::max(1, till.read(qempos::Printers::Line1));
    for (int feed = 0; whole && feed < feeds; ++feed)
        printer.NewLine();
    whole = printer.EndDoc() && whole;
    if (printer.jobState() != TRAWPrinter::JobState::Closed)
        printer.Abort();
    return whole;
}

}  // namespace qem::debtors
