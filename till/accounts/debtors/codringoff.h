#pragma once
// The COD ring-off's work (TFrmCODAccount, "COD Account Ring Off"): the COD customer found by
// account number fills in the delivery details; OK writes the sale's COD row and completes the
// sale as "COD Account", in one transaction, then the COD receipt and the drawer.

#include "till/accounts/debtors/accountdesk.h"

#include <optional>
#include <string>

namespace qem::till::accounts::debtors {

// The window's boxes.
struct CodFields {
    std::string accountNumber;  // Edit8
    std::string customerName;   // Edit1
    std::string address1;       // Edit2 .. Edit4: the delivery address
    std::string address2;
    std::string address3;
    std::string reference;      // Edit5
    std::string telephone;      // Edit6
    std::string registration;   // Edit7
};

// A COD customer as CODMast holds it.
struct CodCustomer {
    std::string name;
    std::string address1;
    std::string address2;
    std::string address3;
    std::string telephone;
    bool autoPay = false;
};

class CodRingOff {
public:
    // The desk must outlive this object.
    explicit CodRingOff(AccountDesk& desk) : desk_(desk) {}

    // Activation: the receipt record's COD fields start empty.
    void FormActivate();
    // Leaving the account number: the customer of that number, whose automatic payment then
    // holds; a number not on file pays nothing automatically.
    std::optional<CodCustomer> Edit8Exit(const std::string& accountNumber);
    // OK: false when nothing was booked (no account number, or the completion refused).
    bool BitBtn2Click(const CodFields& fields);

    bool autoPay() const { return autoPay_; }

private:
    AccountDesk& desk_;
    bool autoPay_ = false;
};

}  // namespace qem::till::accounts::debtors
