/*
 * Books a charge that a manager types in against a debtor's account. BitBtn1Click first finds the
 * account and reads the amount, and either failure is told to the user before anything is written.
 * The booking then goes through bookDocument together with the DebInvoice counter it took its
 * number from.
 */
#include "till/accounts/debtors/manualinvoice.h"

#include "domain/accounts/accountwriters.h"
#include "platform/text/characters.h"
#include "platform/text/convert.h"
#include "platform/text/dateformat.h"
#include "till/accounts/debtors/documentbooking.h"

namespace qem::till::accounts::debtors {

std::string ManualInvoices::invoiceNumberShown() const
{
    return domain::documents::readCounter(settings::qempos::Main::DebInvoice, settings::qempos::Main::DebInvoice.def);
}

bool ManualInvoices::BitBtn1Click(const std::string& accountNumber, const std::string& description,
                                  const std::string& amountText)
{
    // Text that is no account number and a number not on file end in the same message. The
    // amount's sign is not checked: a negative one is booked as it stands.
    const auto accNum = domain::accounts::accountNumberOf(accountNumber);
    const auto account = accNum ? domain::accounts::findDebtorAccount(*accNum) : std::nullopt;
    if (!account) {
        desk_.prompter.error("Account " + accountNumber + " is not on file. Nothing was booked.");
        return false;
    }
    const auto amount = text::tryStrToCurr(amountText);
    if (!amount) {
        desk_.prompter.error("\"" + amountText + "\" is not an amount. Nothing was booked.");
        return false;
    }
    // Read again at OK, not taken from the window, which may have been open for a while.
    const std::string invoice = invoiceNumberShown();
    const auto now = desk_.clock.now();
    // The description is cut to 11 characters: "Manual Invoice" is booked as "Manual Invo".
    const domain::accounts::ManualInvoice booking{{invoice, account->AccNum, account->AccName, text::dateToStr(now),
                                         text::timeToStr(now), desk_.TillActivePeriod},
                                        std::string(text::leadingCharacters(description, DescriptionLength)),
                                        *amount,
                                        desk_.settings.CurrentShift};
    return bookDocument(desk_.prompter, desk_.sale.environment().errorLog, {"PermData"},
                        {settings::qempos::Main::DebInvoice, "invoice number", invoice}, "invoice",
                        [&] { domain::accounts::bookManualInvoice(booking); });
}

}  // namespace qem::till::accounts::debtors
