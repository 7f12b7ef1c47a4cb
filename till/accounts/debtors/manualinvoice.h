#pragma once
// The invoice window's work (TfrmInvoices, "Debtors Invoice"): a manager charges an account by
// hand. OK books the charge into the permanent DebTrans, under the shift it was raised in, and
// raises the account by it, in one transaction with the advance of [Main] DebInvoice; no row of
// the shift's own tables and no print.

#include "till/accounts/debtors/accountdesk.h"

#include <string>

namespace qem::till::accounts::debtors {

class ManualInvoices {
public:
    static constexpr int DescriptionLength = 11;  // edDescription
    static constexpr const char* DefaultDescription = "Manual Inv";

    // The desk must outlive this object.
    explicit ManualInvoices(AccountDesk& desk) : desk_(desk) {}

    // Activation: the invoice number to show (lblInvoice) and the period (lblPeriod).
    std::string invoiceNumberShown() const;
    int period() const { return desk_.TillActivePeriod; }

    // OK for the account shown: true when the invoice was booked.
    bool BitBtn1Click(const std::string& accountNumber, const std::string& description, const std::string& amount);

private:
    AccountDesk& desk_;
};

}  // namespace qem::till::accounts::debtors
