#pragma once
// The debtor payment window's work (TfrmPayments, "Debtors Payment"): an account pays towards its
// balance at the till. OK books the payment into both DebTrans tables and DebtRep, lowers the
// account's RunningTotalFC and adds the amount to its tender's shift total, all in one
// transaction with the advance of [Main] DebReceipt; the debtor receipts print after.

#include "till/accounts/debtors/accountdesk.h"
#include "till/accounts/debtors/accountview.h"

#include <optional>
#include <string>
#include <vector>

namespace qem::till::accounts::debtors {

class DebtorPayments {
public:
    static constexpr const char* PaymentDescription = "Account Payment POS ";
    static constexpr const char* PrintFailedMessage = "Printer Not Set up or file not found";

    // The desk must outlive this object. Reads the receipt number to show, every account and
    // the shift's tenders.
    explicit DebtorPayments(AccountDesk& desk);

    const std::string& receiptNumberShown() const { return receiptShown_; }  // lblReceipt
    const std::vector<std::string>& accountNumbers() const { return numbers_; }
    const std::vector<std::string>& accountNames() const { return names_; }
    const std::vector<std::string>& tenders() const { return tenders_; }

    enum class Lookup {
        Unchanged,  // the text is no number: everything stays as it was
        NotOnFile,  // the name empties and the number keeps the focus
        Found,      // both shown, the amount may be typed
    };
    Lookup accountNumberChanged(const std::string& number);
    Lookup accountNameChanged(const std::string& name);
    const std::optional<ShownAccount>& account() const { return shown_; }

    // OK with the amount as typed and the tender: true when the payment was booked. An empty
    // amount books nothing; a tender that is none of the shift's pay types is refused.
    bool BitBtn2Click(const std::string& amount, const std::string& tender);

private:
    Lookup show(const std::optional<domain::accounts::DebtorAccount>& account);

    AccountDesk& desk_;
    std::string receiptShown_;
    std::vector<std::string> numbers_;
    std::vector<std::string> names_;
    std::vector<std::string> tenders_;
    std::optional<domain::accounts::DebtorAccount> found_;
    std::optional<ShownAccount> shown_;
};

}  // namespace qem::till::accounts::debtors
