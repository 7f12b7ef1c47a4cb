/*
 * Takes a payment from a debtor at the till: the account is looked up by number or by name, and OK
 * books the typed amount to the account last found. Both lookups end in show, which sets the
 * record to book and its displayed form together. BitBtn2Click checks its input before any table
 * is written, books through bookDocument, and prints only after the booking has succeeded, so a
 * receipt that does not print leaves the payment booked. The lists of accounts and tenders are
 * read once, in the constructor.
 */
#include "till/accounts/debtors/debtorpayments.h"

#include "domain/accounts/accountwriters.h"
#include "platform/text/convert.h"
#include "platform/text/dateformat.h"
#include "till/accounts/debtors/debtorreceipt.h"
#include "till/accounts/debtors/documentbooking.h"
#include "till/accounts/debtors/slipcopies.h"
#include "till/core/payment/paytypes.h"
#include "till/core/sale/shifttables.h"

#include <algorithm>

namespace qem::till::accounts::debtors {

namespace {

constexpr std::string_view ReceiptCounterName = "receipt number";

// The counter is read on each call rather than kept, so the number follows the bookings made
// since.
std::string receiptNumberNow()
{
    return domain::documents::readCounter(settings::qempos::Main::DebReceipt, settings::qempos::Main::DebReceipt.def);
}

}  // namespace

// Numbers and names are filled in the same pass, so one index means the same account in both
// lists.
DebtorPayments::DebtorPayments(AccountDesk& desk) : desk_(desk), receiptShown_(receiptNumberNow())
{
    for (const domain::accounts::DebtorAccount& account : domain::accounts::allDebtorAccounts()) {
        numbers_.push_back(domain::accounts::accountNumberText(account.AccNum));
        names_.push_back(account.AccName);
    }
    for (const core::payment::PayTypeRow& row : core::payment::readPayTypes())
        tenders_.push_back(row.Description);
}

// found_ is the record BitBtn2Click books to. A lookup that fails empties it, so OK cannot book to
// the account found before.
DebtorPayments::Lookup DebtorPayments::show(const std::optional<domain::accounts::DebtorAccount>& account)
{
    found_ = account;
    if (!account) {
        shown_.reset();
        return Lookup::NotOnFile;
    }
    shown_ = shownAccountOf(*account);
    return Lookup::Found;
}

DebtorPayments::Lookup DebtorPayments::accountNumberChanged(const std::string& number)
{
    const auto accNum = domain::accounts::accountNumberOf(number);
    if (!accNum)
        return Lookup::Unchanged;
    return show(domain::accounts::findDebtorAccount(*accNum));
}

// The name must match exactly, case included. Names need not be unique: the first account in the
// list with this name is taken.
DebtorPayments::Lookup DebtorPayments::accountNameChanged(const std::string& name)
{
    std::optional<domain::accounts::DebtorAccount> named;
    for (const domain::accounts::DebtorAccount& account : domain::accounts::allDebtorAccounts())
        if (account.AccName == name && !named)
            named = account;
    return show(named);
}

bool DebtorPayments::BitBtn2Click(const std::string& amountText, const std::string& tender)
{
    if (amountText.empty() || !found_)
        return false;
    // A tender that is none of the shift's pay types would leave the payment out of the takings.
    if (std::ranges::find(tenders_, tender) == tenders_.end()) {
        desk_.prompter.error("\"" + tender + "\" is not one of this till's pay types. Nothing was booked.");
        return false;
    }
    // The text must parse as a currency amount before the receipt number is read, so a typing
    // error uses up no number.
    const auto amount = text::tryStrToCurr(amountText);
    if (!amount) {
        desk_.prompter.error("\"" + amountText + "\" is not an amount. Nothing was booked.");
        return false;
    }
    const SlipCopies slips = readSlipCopies();
    // This one number goes to the booked rows, the counter's booking and the receipt. It is read
    // before the booking, because the counter has moved on afterwards.
    const std::string receiptNumber = receiptNumberNow();
    // Date and time come from one clock reading, so they cannot fall on either side of midnight.
    const auto now = desk_.clock.now();
    const domain::accounts::AccountPayment payment{{receiptNumber, found_->AccNum, found_->AccName,
                                                    text::dateToStr(now), text::timeToStr(now),
                                                    desk_.TillActivePeriod},
                                                   PaymentDescription,
                                                   *amount,
                                                   tender,
                                         desk_.settings.CurrentShift};
    const log::ErrorLog& log = desk_.sale.environment().errorLog;
    // Both writes run inside the one transaction, so the account and the shift's total for the
    // tender change together or not at all.
    const bool booked = bookDocument(
        desk_.prompter, log, {"PermData", "TempData"},
        {settings::qempos::Main::DebReceipt, std::string(ReceiptCounterName), receiptNumber}, "payment", [&] {
            domain::accounts::bookDebtorPayment(payment);
            core::sale::UpdatePayType(log, tender, *amount);
        });
    if (!booked)
        return false;
    // The window now shows the number the next payment will take, while the receipt below keeps
    // the one just booked.
    receiptShown_ = receiptNumberNow();
    const DebtorReceiptData receipt{receiptNumber,
                                    domain::accounts::accountNumberText(found_->AccNum),
                                    found_->AccName,
                                    amountText,
                                    found_->PosAdress3,
                                    tender,
                                    payment.document.date,
                                    payment.document.time,
                                    desk_.cashierShown ? desk_.cashierShown() : std::string(),
                                    desk_.settings.ShiftNumberText};
    const auto lines = debtorReceiptLines(receipt);
    printer::TRAWPrinter printer(desk_.spooler);
    domain::printing::PrintFrame frame(printer, desk_.drawer);
    // Each copy that fails is told to the cashier, but the result stays true because the payment
    // is already booked.
    printCopies(slips, desk_.clock, [&] {
        if (!frame.print(debtorReceiptJob(), lines))
            desk_.prompter.information(PrintFailedMessage);
    });
    return true;
}

}  // namespace qem::till::accounts::debtors
