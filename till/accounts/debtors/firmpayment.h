#pragma once
// The firm's payment window's work (TUlmaqPay, "Ulmaq Debtor Payment"): a client of the firm pays
// at the till. OK adds the amount to the tender's shift total, writes the payment's receipt
// record and DebtRep row in one transaction with the advance of [Main] DebReceipt (read with 1
// when absent); the drawer, the Afrikaans tax invoice and its print follow. Nothing goes into
// DebTrans and no account total changes. The payment has a receipt record of its own, so an
// open sale's record is left as it is.

#include "till/accounts/debtors/accountdesk.h"
#include "till/accounts/debtors/firmclients.h"

#include <optional>
#include <string>

namespace qem::till::accounts::debtors {

struct FirmPaymentFields {
    std::string client;      // edAccountNum
    std::string clientName;  // Label3
    std::string record;      // edrek
    std::string amount;      // edAmount
};

class FirmPayment {
public:
    static constexpr const char* ReceivedLine = "Betaling Ontvang";
    static constexpr const char* HeadingTail = " Debiteur Rekening Betaling.";

    // The desk must outlive this object.
    explicit FirmPayment(AccountDesk& desk) : desk_(desk), client_(desk.prompter) {}

    // The grid's rows 1 to 3 choose cash, card and cheque; other rows leave the tender as it was.
    void payTypeChosen(int row);
    const std::string& tender() const { return tender_; }

    std::optional<FirmClient> edAccountNumExit(const std::string& client);
    // The record's VAT number (the vehicle search's choice) for the tax invoice.
    void recordChosen(const std::string& record);
    void recordTyped() { vatNumber_.clear(); }

    // OK: true when the payment was booked.
    bool BitBtn1Click(const FirmPaymentFields& fields);

private:
    AccountDesk& desk_;
    FirmClientEntry client_;
    std::string tender_ = "Cash";
    std::string vatNumber_;
};

}  // namespace qem::till::accounts::debtors
